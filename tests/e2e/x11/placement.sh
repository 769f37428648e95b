#!/usr/bin/env bash
# Under X11 the program places its own windows: the About window first exactly over the main
# window, and, opened again, where it was dragged to.
source "$(dirname "$0")/../drivers/x11.sh"

start_app
click_at 206 11
wait_for_about
expect_eq "$ABOUT_X,$ABOUT_Y" "$X,$Y" "About window's first place"

drag_from $((ABOUT_X + 120)) $((ABOUT_Y + 60)) 260 0
wait_for_about
moved="$ABOUT_X,$ABOUT_Y"
[ "$ABOUT_X" -ge $((X + 259)) ] || fail "the About window was not dragged aside (at $ABOUT_X)"
click_at_screen $((ABOUT_X + 233)) $((ABOUT_Y + 10))
wait_for_no_about || fail "the About window is still shown after closing it"

click_at 206 11
wait_for_about
expect_eq "$ABOUT_X,$ABOUT_Y" "$moved" "About window's place when opened again"
key Escape
wait_for_no_about || fail "Escape did not close the About window"

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status"
