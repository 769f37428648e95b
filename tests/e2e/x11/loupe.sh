#!/usr/bin/env bash
# Picking on X11 through the program's own loupe, over its own window: from the menu with a
# click, cancelled with Escape, with Ctrl+P and Enter; and started with --pick, the window shows
# the colour taken.
source "$(dirname "$0")/../drivers/x11.sh"

start_app
click_at 120 170 right
sleep 0.3
key Up Up Up Up Return
wait_for_loupe
point_at 150 36
xdotool click 1
sleep 0.3
expect_eq "$(copy_code)" "DCDCDC" "code after picking the window colour from the menu"
key ctrl+p
wait_for_loupe
point_at 230 6
key Escape
sleep 0.1
expect_eq "$(copy_code)" "DCDCDC" "code after a cancelled pick"
key ctrl+p
wait_for_loupe
point_at 230 6
key Return
sleep 0.1
expect_eq "$(copy_code)" "626262" "code after picking the close glyph's ink by Ctrl+P and Enter"
close_by_desktop
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status"

# Started with --pick, the window shows the colour taken: here its own swatch's, FF7F50.
"$APP" --color coral --pick &
APP_PID=$!
wait_for_loupe
WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear with --pick"
read_position
point_at 56 121
xdotool click 1
sleep 0.3
expect_eq "$(copy_field 40 67)" "127" "green field after --pick took the swatch's colour"
close_by_desktop
wait_for_exit
