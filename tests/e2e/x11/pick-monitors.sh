#!/usr/bin/env bash
# Picking on two monitors of different scales, as a desktop sets them for Qt
# (QT_SCREEN_SCALE_FACTORS): exact pixels on each monitor, at the border between them and with
# the arrow keys across it; the loupe wholly on the pointer's monitor at that monitor's scale,
# flipping at its edges; the screen's layout changing during a pick and before the next one in
# the same program; the loupe following a screen that changes under a still pointer; and the
# loupe's frame showing on grey and on black.
# Usage: pick-monitors.sh PATTERN LEFT-SCALE:RIGHT-SCALE
#   PATTERN is tests/tools/pick's pattern program. Runs in two-monitors-session.sh: DUMMY0 and DUMMY1,
#   each 1024 x 768, side by side.
source "$(dirname "$0")/../drivers/x11.sh"
source "$(dirname "$0")/pick-common.sh"
PATTERN=$1
IFS=: read -r LEFT_SCALE RIGHT_SCALE <<<"$2"
export QT_SCREEN_SCALE_FACTORS="DUMMY0=$LEFT_SCALE;DUMMY1=$RIGHT_SCALE"
MONITOR_WIDTH=1024
MONITOR_HEIGHT=768
PATTERN_PID=
PICK_PID=
work=$(mktemp -d)
cleanup() {
    [ -n "$PICK_PID" ] && kill "$PICK_PID" 2>/dev/null || true
    [ -n "$PATTERN_PID" ] && kill "$PATTERN_PID" 2>/dev/null || true
    stop_app
    rm -rf "$work"
}
trap cleanup EXIT
echo "# DUMMY0 at scale $LEFT_SCALE, DUMMY1 at scale $RIGHT_SCALE"

# The pattern over both monitors, drawn at scale 1 so that its pixels are the screen's: the left
# monitor a checkerboard, the right one each pixel spelling its position.
show_pattern() {
    env -u QT_SCREEN_SCALE_FACTORS "$PATTERN" &
    PATTERN_PID=$!
    wait_for_window '^TINTORA pick pattern$' >/dev/null || fail "the pattern did not appear"
}

hide_pattern() {
    kill "$PATTERN_PID"
    wait "$PATTERN_PID" 2>/dev/null || true
    PATTERN_PID=
}

pattern_code_at() { # x y
    pattern_code "$1" "$2" $((2 * MONITOR_WIDTH))
}

# Starts one pick from the command line and waits for its loupe.
start_pick() {
    "$APP" --pick --print >"$work/out" &
    PICK_PID=$!
    wait_for_loupe
}

# From x,y, the keys and then Enter take the pixel at x+dx,y.
pick_by_keys() { # x y dx keys...
    local x=$1 y=$2 dx=$3
    shift 3
    xdotool mousemove "$x" "$y"
    start_pick
    xdotool key --delay 30 "$@" Return
    finish_pick
    expect_eq "$PICK_STATUS:$PICKED" "0:$(pattern_code_at $((x + dx)) "$y")" "from $x,$y keys $* then Enter"
}

# The loupe, read into LOUPE_X, LOUPE_Y, LOUPE_WIDTH and LOUPE_HEIGHT.
read_loupe() {
    eval "$(xdotool getwindowgeometry --shell "$LOUPE" | sed 's/^/LOUPE_/')"
}

# With the pointer at x,y the loupe is beside it, wholly on the monitor from left to right (and
# from the top to the screen's height, or the given bottom), at that monitor's scale; sides, if
# given, says which way it opens from the pointer: +x or -x, then +y or -y.
check_loupe() { # x y monitor-left monitor-right scale [sides [monitor-bottom]]
    local x=$1 y=$2 left=$3 right=$4 scale=$5 sides=${6:-} bottom=${7:-$MONITOR_HEIGHT} width
    read_loupe
    width=$(awk -v s="$scale" 'BEGIN { printf "%d", 120 * s + 0.5 }')
    [ "$((LOUPE_WIDTH - width))" -le 1 ] && [ "$((width - LOUPE_WIDTH))" -le 1 ] ||
        fail "loupe $LOUPE_WIDTH wide for the pointer at $x,$y; expected $width at scale $scale"
    [ "$LOUPE_X" -ge "$left" ] && [ $((LOUPE_X + LOUPE_WIDTH)) -le "$right" ] &&
        [ "$LOUPE_Y" -ge 0 ] && [ $((LOUPE_Y + LOUPE_HEIGHT)) -le "$bottom" ] ||
        fail "loupe at ${LOUPE_WIDTH}x$LOUPE_HEIGHT+$LOUPE_X+$LOUPE_Y for the pointer at $x,$y" \
            "is not wholly on the monitor from $left to $right"
    local opens
    if [ "$LOUPE_X" -gt "$x" ]; then opens=+x; else opens=-x; fi
    if [ "$LOUPE_Y" -gt "$y" ]; then opens=$opens+y; else opens=$opens-y; fi
    [ -z "$sides" ] || [ "$opens" = "$sides" ] ||
        fail "loupe for the pointer at $x,$y opens $opens; expected $sides"
    echo "ok: loupe ${LOUPE_WIDTH}x$LOUPE_HEIGHT+$LOUPE_X+$LOUPE_Y for the pointer at $x,$y," \
        "wholly on the monitor from $left to $right"
}

# Moves the pointer to x,y and checks the loupe there, as check_loupe.
expect_loupe() { # x y monitor-left monitor-right scale sides [monitor-bottom]
    xdotool mousemove "$1" "$2"
    sleep 0.3
    check_loupe "$@"
}

# The screen's colour at a loupe cell (column and row from the loupe's top left, 0-14), read from
# a screenshot, as "r,g,b".
loupe_cell() { # column row
    read_loupe
    local cell
    cell=$(awk -v w="$LOUPE_WIDTH" 'BEGIN { printf "%d", w / 15 }')
    import -window root -crop "${LOUPE_WIDTH}x${LOUPE_HEIGHT}+$LOUPE_X+$LOUPE_Y" +repage "$SHOT"
    shot_pixel $(($1 * cell + cell / 2)) $(($2 * cell + cell / 2))
}

# The loupe shows the colour r,g,b within a second.
expect_loupe_shows() { # r,g,b what
    local shown
    for _ in $(seq 10); do
        shown=$(loupe_cell 3 3)
        [ "$shown" = "$1" ] && break
        sleep 0.1
    done
    expect_eq "$shown" "$1" "$2"
}

# The sum of the channels of a pixel of the last screenshot.
shot_lightness() { # x y
    local r g b
    IFS=, read -r r g b <<<"$(shot_pixel "$1" "$2")"
    echo $((r + g + b))
}

# From a point on the loupe's outermost pixels, stepping dx,dy inwards: a dark pixel, then within
# three more a light one (each line is a logical pixel wide).
expect_frame_edge() { # x y dx dy what
    local step
    [ "$(shot_lightness "$1" "$2")" -le 60 ] || fail "$5: the frame's outer line is not dark"
    for step in 1 2 3; do
        [ "$(shot_lightness $(($1 + step * $3)) $(($2 + step * $4)))" -ge 600 ] && return 0
    done
    fail "$5: no light line inside the dark one"
}

# The loupe's edge shows whatever is around it: each of its sides is a dark line outside a light
# one.
expect_framed() { # what
    read_loupe
    import -window root -crop "${LOUPE_WIDTH}x${LOUPE_HEIGHT}+$LOUPE_X+$LOUPE_Y" +repage "$SHOT"
    expect_frame_edge 0 $((LOUPE_HEIGHT / 2)) 1 0 "$1: left side"
    expect_frame_edge $((LOUPE_WIDTH - 1)) $((LOUPE_HEIGHT / 2)) -1 0 "$1: right side"
    expect_frame_edge $((LOUPE_WIDTH / 2)) 0 0 1 "$1: top side"
    expect_frame_edge $((LOUPE_WIDTH / 2)) $((LOUPE_HEIGHT - 1)) 0 -1 "$1: bottom side"
    echo "ok: $1: framed by a dark and a light line"
}

# Picking exact pixels: on each monitor, on both sides of the border between them, the screen's
# last pixel, and the arrow keys across the border both ways.
show_pattern
for point in "100 100" "101 100" "1023 383" "1024 383" "1025 384" "1500 400" "2047 767"; do
    pick_by_mouse $point
done
pick_by_keys 1022 300 3 Right Right Right
pick_by_keys 1025 301 -3 Left Left Left

# The loupe stays wholly on the pointer's monitor: it flips at the edges of each monitor, also
# at the border between them, and has each monitor's scale.
start_pick
expect_loupe 300 300 0 "$MONITOR_WIDTH" "$LEFT_SCALE" +x+y
expect_loupe 1015 300 0 "$MONITOR_WIDTH" "$LEFT_SCALE" -x+y
expect_loupe 1015 760 0 "$MONITOR_WIDTH" "$LEFT_SCALE" -x-y
expect_loupe 1030 300 "$MONITOR_WIDTH" $((2 * MONITOR_WIDTH)) "$RIGHT_SCALE" +x+y
expect_loupe 1030 760 "$MONITOR_WIDTH" $((2 * MONITOR_WIDTH)) "$RIGHT_SCALE" +x-y
expect_loupe 2040 5 "$MONITOR_WIDTH" $((2 * MONITOR_WIDTH)) "$RIGHT_SCALE" -x+y
xdotool key Escape
finish_pick
expect_eq "$PICK_STATUS:$PICKED" "1:" "Escape cancels"
hide_pattern

# The frame shows on grey and on black, on each monitor.
xdotool mousemove 300 300
start_pick
for colour in '#808080' '#000000'; do
    xsetroot -solid "$colour"
    expect_framed "over $colour on the left monitor"
    xdotool mousemove 1500 300
    sleep 0.3
    expect_framed "over $colour on the right monitor"
    xdotool mousemove 300 300
done

# The screen changes under a still pointer: the loupe follows it, and Enter takes what it shows.
xsetroot -solid '#112233'
expect_loupe_shows "17,34,51" "the loupe over a root of 112233"
xsetroot -solid '#CC4400'
expect_loupe_shows "204,68,0" "the loupe after the root under the still pointer became CC4400"
xdotool key Return
finish_pick
expect_eq "$PICK_STATUS:$PICKED" "0:CC4400" "Enter after the root changed under the still pointer"

# The layout changes while the program runs and during its picks: it starts on the left monitor
# alone, the right one is added during a pick, changes its mode before the next, and is turned
# off during the last. Each pick takes a colour of its own, put on the root.
xsetroot -solid '#123456'
xrandr --output DUMMY1 --off
sleep 0.5
start_app
SCALE=$LEFT_SCALE
key ctrl+p
wait_for_loupe
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
sleep 0.5
expect_loupe 2040 760 "$MONITOR_WIDTH" $((2 * MONITOR_WIDTH)) "$RIGHT_SCALE" -x-y
expect_loupe_shows "18,52,86" "the loupe on the monitor added during the pick"
xdotool key Return
sleep 0.3
expect_eq "$(copy_code)" "123456" "picked on the monitor added during the pick"

# Below the pointer there is room on the monitor's old mode, but not on its new one.
xsetroot -solid '#654321'
xrandr --addmode DUMMY1 800x600
xrandr --output DUMMY1 --mode 800x600
sleep 0.5
xdotool mousemove 1000 300
sleep 0.1
key ctrl+p
wait_for_loupe
expect_loupe 1815 450 "$MONITOR_WIDTH" $((MONITOR_WIDTH + 800)) "$RIGHT_SCALE" -x-y 600
xdotool key Return
sleep 0.3
expect_eq "$(copy_code)" "654321" "picked on the monitor after its mode changed"

xsetroot -solid '#0A0B0C'
xdotool mousemove 1000 300
sleep 0.1
key ctrl+p
wait_for_loupe
xdotool mousemove 1500 500
sleep 0.3
xrandr --output DUMMY1 --off
sleep 0.5
eval "$(xdotool getmouselocation --shell | sed 's/^/POINTER_/')"
check_loupe "$POINTER_X" "$POINTER_Y" 0 "$MONITOR_WIDTH" "$LEFT_SCALE"
xdotool key Return
sleep 0.3
expect_eq "$(copy_code)" "0A0B0C" "picked after the other monitor was turned off during the pick"
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
