#!/usr/bin/env bash
# Picking the average of a square on X11 at a display scale, over a pattern of known pixels: the
# square sized by + and - (on the keypad too) and Shift with the wheel, or by --average, taken by
# a click or by Enter, is the average of its screen pixels in linear light, to one step a channel;
# the loupe outlines it, and the next pick starts with the size chosen last, a single pixel too.
# Usage: pick-average.sh PATTERN SCALE PICK-COMMAND...
#   PICK-COMMAND picks once and prints the six-digit code, as in pick.sh; options are added to it.
source "$(dirname "$0")/../drivers/x11.sh"
source "$(dirname "$0")/pick-common.sh"
show_pattern "$@"
# Under Wine keys reach a Windows program only while a window of Wine's has the focus, as one
# always has on Windows: the pattern's, clicked before the first pick.
xdotool mousemove 10 10 click 1

# The pattern's pixels of the size x size square around x,y that are on the screen, averaged in
# linear light by the sRGB curve of IEC 61966-2-1.
expected_average() { # x y size
    local half=$(($3 / 2)) px py
    for ((py = $2 - half; py <= $2 + half; py++)); do
        for ((px = $1 - half; px <= $1 + half; px++)); do
            ((px >= 0 && py >= 0 && px < SCREEN_WIDTH && py < SCREEN_HEIGHT)) &&
                pattern_code "$px" "$py" "$SCREEN_WIDTH"
        done
    done | python3 -c '
import sys
def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
def encoded(l):
    return round(255 * (l * 12.92 if l <= 0.0031308 else 1.055 * l ** (1 / 2.4) - 0.055))
codes = sys.stdin.read().split()
print("".join("%02X" % encoded(sum(linear(int(c[i:i + 2], 16)) for c in codes) / len(codes))
              for i in (0, 2, 4)))'
}

# Passes where each channel is within one step.
expect_near() { # actual expected what
    python3 - "$1" "$2" <<'PY' || fail "$3: $1, expected $2 (to one step a channel)"
import sys
a, e = sys.argv[1], sys.argv[2]
ok = len(a) == 6 and all(abs(int(a[i:i + 2], 16) - int(e[i:i + 2], 16)) <= 1 for i in (0, 2, 4))
sys.exit(0 if ok else 1)
PY
    echo "ok: $3: $1 (expected $2)"
}

# By the mouse: the keys size the square, a click takes it where the pixels spell their position,
# and where red and green wrap from 255 to 0 within it.
PX=$(((HALF / 256 + 1) * 256 + 254)) PY=257
start_pick
xdotool key --delay 30 plus KP_Add
move_pointer_seen "$PX" "$PY"
xdotool click 1
finish_pick
expect_near "$PICKED" "$(expected_average "$PX" "$PY" 5)" "5 x 5 by + and keypad +, then a click"
# Each pixel differs there, so a single pixel is not the average.
[ "$PICKED" != "$(pattern_code_at "$PX" "$PY")" ] || fail "the square took one pixel"

# The next pick starts with the size chosen last; by the keys, over the checkerboard.
xdotool mousemove 200 200
start_pick
xdotool key --delay 30 Right Down Return
finish_pick
expect_near "$PICKED" "$(expected_average 201 201 5)" "5 x 5 again, by the arrow keys and Enter"

# Shift with the wheel, and - on the keypad, from a size given; held to the screen's corner.
PICK_OPTIONS=(--average 9)
xdotool mousemove 1 1
start_pick
xdotool keydown shift click 4 click 4 keyup shift
xdotool key KP_Subtract
xdotool key --delay 30 Left Up Return
finish_pick
expect_near "$PICKED" "$(expected_average 0 0 11)" "11 x 11 at the corner, by Shift and the wheel"

# The loupe outlines the square around the pointer's cell, black inside white, in the few screen
# pixels before the first cell of the square (cells are 8 logical pixels; a 5 x 5 square starts at
# the sixth) and after its last, and leaves the cells inside whole.
PICK_OPTIONS=(--average 5)
start_pick
xdotool mousemove 400 400
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$LOUPE")"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOT"
native() { awk -v s="$PICK_SCALE" -v v="$1" 'BEGIN { printf "%d", v * s }'; }
# Passes where the four pixels from x,y, each dx,dy from the last, hold black and white.
expect_frame() { # x y dx dy what
    local pixels
    pixels=$(for i in 0 1 2 3; do shot_pixel $(($1 + i * $3)) $(($2 + i * $4)); done)
    grep -qx 0,0,0 <<<"$pixels" && grep -qx 255,255,255 <<<"$pixels" ||
        fail "$5: no black and white frame in" $pixels
    echo "ok: $5"
}
middle=$(native 60)
expect_frame $(($(native 40) - 4)) "$middle" 1 0 "the square's left edge in the loupe"
expect_frame "$middle" "$(native 80)" 0 1 "the square's bottom edge in the loupe"
expect_eq "$(shot_pixel "$(native 44)" "$middle")" \
    "$(code_channels "$(pattern_code_at 398 400)" ,)" "the square's first cell whole"
xdotool key Escape
finish_pick
expect_eq "$PICK_STATUS" "1" "Escape cancels"

# Back to a single pixel, kept for the next pick even where this one is cancelled.
PICK_OPTIONS=()
start_pick
xdotool key --delay 30 minus minus minus minus minus minus Escape
finish_pick
pick_by_mouse "$PX" "$PY"
