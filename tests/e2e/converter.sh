#!/usr/bin/env bash
# Sets a colour with the keyboard, a slider and the mouse; reads the code back through the
# clipboard and the colour from the screen.
source "$(dirname "$0")/lib.sh"

start_app

# The red field has the focus with its text selected, so typing replaces it.
xdotool type --delay 40 "255"
xdotool key Tab
xdotool type --delay 40 "128"
# On to the blue slider: three steps right, then one page of two.
xdotool key --delay 40 Tab Tab Tab Tab Right Right Right Prior
expect_eq "$(copy_code)" "FF8005" "code after typing and stepping"
expect_eq "$(pixel_at 56 121)" "255,128,5" "swatch colour"

# A click selects the whole field, so 300 replaces it and is clamped at once.
click_at 40 67
xdotool type --delay 40 "300"
expect_eq "$(copy_code)" "FFFF05" "code after typing 300 into green"
expect_eq "$(pixel_at 56 121)" "255,255,5" "swatch colour after clamping"

xdotool key alt+F4
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after closing"
