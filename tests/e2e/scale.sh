#!/usr/bin/env bash
# At twice the scale the window doubles and every glyph pixel becomes an exact 2 x 2 block.
source "$(dirname "$0")/lib.sh"

QT_SCALE_FACTOR=2 start_app
expect_eq "${WIDTH}x$HEIGHT" "488x416" "window size at scale 2"

snapshot
block() { # x y: the four screen pixels of one glyph pixel, in 1x window pixels
    local x=$(($1 * 2)) y=$(($2 * 2))
    echo "$(shot_pixel $x $y) $(shot_pixel $((x + 1)) $y) $(shot_pixel $x $((y + 1))) $(shot_pixel $((x + 1)) $((y + 1)))"
}
background_block() {
    local x=$(($1 * 2)) y=$(($2 * 2)) picture="$ASSETS/main@2x.png"
    echo "$(file_pixel "$picture" $x $y) $(file_pixel "$picture" $((x + 1)) $y) $(file_pixel "$picture" $x $((y + 1))) $(file_pixel "$picture" $((x + 1)) $((y + 1)))"
}
expect_eq "$(block 230 6)" "98,98,98 98,98,98 98,98,98 98,98,98" "close glyph ink block"
expect_eq "$(block 233 10)" "98,98,98 98,98,98 98,98,98 98,98,98" "close glyph centre block"
expect_eq "$(block 229 6)" "$(background_block 229 6)" "background block through the close glyph"
expect_eq "$(block 216 14)" "103,102,102 103,102,102 103,102,102 103,102,102" "minimise glyph ink block"
