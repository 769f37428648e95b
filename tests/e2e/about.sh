#!/usr/bin/env bash
# The About window as a person uses it: over the main window, modal, draggable, with its links,
# minimised with everything and closed again.
source "$(dirname "$0")/lib.sh"

fake_url_opener
start_app

click_at 206 11
wait_for_about
expect_eq "$ABOUT_X,$ABOUT_Y" "$X,$Y" "About window's first place"
# A dialog of the main window, so task bars show the program once.
expect_eq "$(xprop -id "$ABOUT_WID" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" \
    "$(printf '0x%x' "$WID")" "About window transient for the main window"

# Drag it aside by its picture: the main window's About button is still pressed beneath.
xdotool mousemove $((ABOUT_X + 120)) $((ABOUT_Y + 60))
sleep 0.1
xdotool mousedown 1
sleep 0.1
xdotool mousemove_relative 1 0
sleep 0.1
xdotool mousemove_relative 259 0
sleep 0.2
xdotool mouseup 1
sleep 0.3
wait_for_about
[ "$ABOUT_X" -ge $((X + 259)) ] || fail "the About window was not dragged aside (at $ABOUT_X)"
expect_eq "$(pixel_at 203 7)" "0,0,0" "main About glyph while the About window is open"

# The main window takes no input meanwhile.
click_at 40 42
xdotool type --delay 40 "12"
click_at 180 76

# Its links: the e-mail line, the site line and the logo. Pressing a link does not drag it.
xdotool mousemove $((ABOUT_X + 40)) $((ABOUT_Y + 165)) click 1
sleep 0.3
xdotool mousemove $((ABOUT_X + 30)) $((ABOUT_Y + 177)) click 1
sleep 0.3
xdotool mousemove $((ABOUT_X + 180)) $((ABOUT_Y + 202)) click 1
sleep 0.5
expect_eq "$(tr '\n' ' ' <"$OPENED")" \
    "mailto:author@ochrewick.example http://ochrewick.example/ http://ochrewick.example/ " \
    "URLs opened by the About window's links"
moved_x=$ABOUT_X
wait_for_about
expect_eq "$ABOUT_X" "$moved_x" "About window position after clicking its links"

# Minimise from the About window: both go; restoring brings the About window back, still modal.
xdotool mousemove $((ABOUT_X + 220)) $((ABOUT_Y + 10)) click 1
sleep 0.5
expect_eq "$(wm_state)" "Iconic" "main window after minimising from About"
about_visible && fail "the About window is still shown after minimising"
xdotool windowactivate "$WID"
sleep 0.5
expect_eq "$(wm_state)" "Normal" "main window after restoring"
wait_for_about
expect_eq "$(xprop -id "$ABOUT_WID" _NET_WM_STATE | grep -c MODAL)" "1" "About window modal after restoring"

# Close it: the main window's About button looks normal and the main window works again.
xdotool mousemove $((ABOUT_X + 233)) $((ABOUT_Y + 10)) click 1
sleep 0.4
about_visible && fail "the About window is still shown after closing it"
expect_eq "$(pixel_at 203 7)" "108,108,108" "main About glyph after closing"
expect_eq "$(copy_code)" "000000" "code after clicks and typing while the About window was open"

# Opened again, it comes back where it was dragged to.
click_at 206 11
wait_for_about
expect_eq "$ABOUT_X" "$moved_x" "About window's place when opened again"
xdotool mousemove $((ABOUT_X + 233)) $((ABOUT_Y + 10)) click 1
sleep 0.3

# Without the mouse: F1 opens it, Tab goes from the logo to the mail link and Enter follows it,
# Escape closes it.
: >"$OPENED"
xdotool key F1
wait_for_about
xdotool key Tab Tab Return
sleep 0.5
expect_eq "$(cat "$OPENED")" "mailto:author@ochrewick.example" "URL opened by Tab Tab Enter"
expect_eq "$(xprop -id "$ABOUT_WID" _NET_WM_STATE | grep -c MODAL)" "1" "About window modal from F1"
xdotool key Escape
sleep 0.4
about_visible && fail "the About window is still shown after Escape"
echo "ok: Escape closed the About window"

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status"
