# shellcheck shell=bash
# Sets a colour with the keyboard, a slider and the mouse; reads the code back through the
# clipboard and the colour from the screen; closed as the desktop closes windows.

start_app

# The red field has the focus with its text selected, so typing replaces it; Tab goes on to the
# next field.
type_text 255
key Tab
type_text 128
expect_eq "$(copy_code)" "FF8000" "code after typing"
expect_eq "$(pixel_at 56 121)" "255,128,0" "swatch colour"

# A click selects the whole field, so 300 replaces it and is clamped at once.
click_at 40 67
type_text 300
expect_eq "$(copy_code)" "FFFF00" "code after typing 300 into green"
expect_eq "$(pixel_at 56 121)" "255,255,0" "swatch colour after clamping"

# The menu opened and closed by Escape in the middle of typing leaves the field as it was: the
# keys after it go on where the typing stopped.
click_at 40 43
type_text 1
click_at 56 121 right
wait_for_menu
key Escape
type_text 2
type_text 3
expect_eq "$(copy_field 40 43)" "123" "red field after typing around the menu"

# On from the green field to the blue slider: three steps right, then one page of two.
click_at 40 67
key Tab Tab Tab Tab Right Right Right Prior
expect_eq "$(copy_code)" "7BFF05" "code after stepping the blue slider"
expect_eq "$(pixel_at 56 121)" "123,255,5" "swatch colour after stepping"

close_by_desktop
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after closing"
