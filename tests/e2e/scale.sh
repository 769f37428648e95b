#!/usr/bin/env bash
# At twice the scale the window doubles and every glyph pixel becomes an exact 2 x 2 block.
source "$(dirname "$0")/lib.sh"

QT_SCALE_FACTOR=2 start_app
expect_eq "${WIDTH}x$HEIGHT" "488x416" "window size at scale 2"

snapshot
expect_whole_glyph_blocks
