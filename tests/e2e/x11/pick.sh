#!/usr/bin/env bash
# Picking a colour on X11 at a display scale: over a pattern whose pixels all differ from their
# neighbours, a click and Enter after the arrow keys take exactly the pixel under the pointer's
# hot spot; Escape and a right click cancel; the loupe beside the pointer shows the pixels around
# it magnified.
# Usage: pick.sh PATTERN SCALE PICK-COMMAND...
#   PATTERN is tests/tools/pick's pattern program; PICK-COMMAND picks once, prints the six-digit code
#   and exits 0, or prints nothing and exits 1 on a cancel.
source "$(dirname "$0")/../drivers/x11.sh"
source "$(dirname "$0")/pick-common.sh"
show_pattern "$@"

# The pattern's pixel at a point as "r,g,b".
pattern_rgb() { # x y
    code_channels "$(pattern_code_at "$1" "$2")" ,
}

pick_by_keys() { # x y keys... (the pixel then taken is given as EXPECT_X, EXPECT_Y)
    local x=$1 y=$2
    shift 2
    xdotool mousemove "$x" "$y"
    start_pick
    xdotool key --delay 30 "$@" Return
    finish_pick
    expect_eq "$PICK_STATUS:$PICKED" "0:$(pattern_code_at "$EXPECT_X" "$EXPECT_Y")" \
        "from $x,$y keys $* then Enter"
}

# Neighbouring pixels of the checkerboard, and pixels that spell their own position, to the
# screen's last row and column.
for point in "100 100" "101 100" "100 101" "333 517" "639 0" "$HALF 1" "701 300" "1001 769" \
    "$((SCREEN_WIDTH - 1)) $((SCREEN_HEIGHT - 1))"; do
    pick_by_mouse $point
done

EXPECT_X=203 EXPECT_Y=201
pick_by_keys 200 200 Right Right Right Down
EXPECT_X=898 EXPECT_Y=599
pick_by_keys 900 600 Left Left Up
EXPECT_X=0 EXPECT_Y=0
pick_by_keys 1 1 Left Up Left Up

start_pick
xdotool key Escape
finish_pick
expect_eq "$PICK_STATUS:$PICKED" "1:" "Escape cancels"

start_pick
xdotool mousemove 120 130
sleep 0.1
xdotool click 3
finish_pick
expect_eq "$PICK_STATUS:$PICKED" "1:" "a right click cancels"

# The loupe: beside the pointer, on the side that has room, each screen pixel a square of 8
# logical pixels, the pointer's own in the middle.
scaled() { # logical-pixels
    awk -v s="$PICK_SCALE" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'
}
cell_middle() { # cell-index
    awk -v s="$PICK_SCALE" -v i="$1" 'BEGIN { printf "%d", (i + 0.5) * 8 * s }'
}
near() { # actual expected
    (($1 - $2 <= 2 && $2 - $1 <= 2))
}
check_loupe() { # pointer-x pointer-y side(after|before)
    local px=$1 py=$2 left top
    xdotool mousemove "$px" "$py"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$LOUPE")"
    expect_eq "$WIDTH" "$(scaled 120)" "loupe width"
    if [ "$3" = after ]; then
        left=$((px + 24)) top=$((py + 24))
    else
        left=$((px - 24 - WIDTH)) top=$((py - 24 - HEIGHT))
    fi
    near "$X" "$left" && near "$Y" "$top" ||
        fail "loupe at $X,$Y for the pointer at $px,$py; expected $left,$top"
    echo "ok: loupe at $X,$Y for the pointer at $px,$py"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOT"
    for column in 0 1 2 7 13 14; do
        for row in 0 1 7 14; do
            expect_eq "$(shot_pixel "$(cell_middle $column)" "$(cell_middle $row)")" \
                "$(pattern_rgb $((px - 7 + column)) $((py - 7 + row)))" "loupe cell $column,$row"
        done
    done
}

start_pick
check_loupe 300 400 after
check_loupe 1200 1000 before
xdotool key Escape
finish_pick
