#!/usr/bin/env bash
# Under sway with two outputs, HEADLESS-1 at scale 1 and HEADLESS-2 on its right at scale 2,
# the window dragged across by the program's own move (the right button) is drawn at the scale
# of the output it is on: 488 x 416 with whole 2 x 2 glyph blocks on HEADLESS-2, and back on
# HEADLESS-1 exactly as it started.
SECOND_OUTPUT="position 1280 0 scale 2"
source "$(dirname "$0")/../drivers/sway.sh"

OUTPUT_WIDTH=1280
BUFFERS='wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*'

# Drags the window by its background to the middle of the other output, with the right button;
# checks that it is there, on the output whose left edge is at left, at SCALE.
drag_to() { # left
    drag_from $((X + 120)) $((Y + 170)) $(($1 + (OUTPUT_WIDTH / SCALE - WIDTH) / 2 - X)) 0 right
    read_position
    [ "$X" -ge "$1" ] && [ $((X + WIDTH)) -le $(($1 + OUTPUT_WIDTH / SCALE)) ] ||
        fail "the window at $X,$Y is not wholly on the output at $1"
    echo "ok: the window is wholly on the output at $1"
}

# Since the count of buffers drawn was last taken, one at least was drawn at a scale.
expect_drawn_at() { # scale buffers-before
    local width=$((244 * $1)) height=$((208 * $1))
    wait_for_request "$BUFFERS, $width, $height," "$2" ||
        fail "no $width x $height buffer was drawn at scale $1"
    echo "ok: a $width x $height buffer was drawn at scale $1"
    expect_eq "${WIDTH}x$HEIGHT" "244x208" "window size at scale $1, in layout pixels"
}

# Waits for the program to see the pointer over its window: a slow program (as under the
# sanitizers) may still be making its own pointer object when the first drag's press comes, and
# miss it.
pointer_entered() {
    for _ in $(seq 100); do
        grep -q 'wl_pointer@[0-9]*\.enter(' "$WORK/app.log" && return 0
        sleep 0.1
    done
    fail "the pointer did not enter the window"
}

start_app
point_at 120 170
pointer_entered
expect_window_size 244 208 "started on HEADLESS-1"
snapshot
cp "$SHOT" "$WORK/home/started.png"

buffers=$(requests "$BUFFERS, 488, 416,")
SCALE=2
drag_to $OUTPUT_WIDTH
expect_drawn_at 2 "$buffers"
snapshot
expect_eq "$(identify -format '%wx%h' "$SHOT")" "488x416" "screenshot size on HEADLESS-2"
expect_whole_glyph_blocks

buffers=$(requests "$BUFFERS, 244, 208,")
SCALE=1
drag_to 0
expect_drawn_at 1 "$buffers"
snapshot
differing=$(compare -metric AE "$SHOT" "$WORK/home/started.png" null: 2>&1 || true)
[ "$differing" -le 60 ] || fail "back on HEADLESS-1, $differing pixels differ from the start"
echo "ok: back on HEADLESS-1 as it started ($differing pixels differ)"
