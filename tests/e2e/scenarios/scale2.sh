# shellcheck shell=bash
# At display scale 2 the window draws twice as many pixels each way, every glyph pixel an exact
# 2 x 2 block, and its buttons are where they were.

set_display_scale 2
start_app
expect_window_size 244 208 "window size at scale 2"
snapshot
expect_eq "$(identify -format '%wx%h' "$SHOT")" "488x416" "screenshot size at scale 2"
expect_whole_glyph_blocks

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the close button at scale 2"
