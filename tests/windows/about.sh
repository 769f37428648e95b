#!/usr/bin/env bash
# The About window, minimised with the program by its own button and brought back alone, as
# Windows may bring a program back by the window it activates: the main window comes back with
# it, never left minimised and disabled where nothing reaches it; closed, the About window leaves
# the main window usable.
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"

start_app
key F1
wait_for_about
click_at_screen $((ABOUT_X + 220)) $((ABOUT_Y + 10))
expect_minimised 2 "the About window's minimise button"
xdotool windowactivate "$ABOUT_WID"
sleep 0.5
expect_eq "$(wm_state)" "Normal" "the main window once the About window is restored"
key Escape
wait_for_no_about
click_at 40 43
key ctrl+a
type_text 12
expect_eq "$(copy_field 40 43)" "12" "the red field typed into after the About window"
close_by_desktop
wait_for_exit
