# shellcheck shell=bash
# The About window as a person uses it: a modal dialog of the main window, draggable, with its
# links, minimised with everything, closed by its button and by Escape, and opened, followed and
# closed from the keyboard.

# Clicks a point of the About window, in its own pixels.
about_click_at() { # x y
    click_at_screen $((ABOUT_X + $1)) $((ABOUT_Y + $2))
    sleep 0.2
}

start_app
click_at 206 11
wait_for_about
expect_about_dialog "opened by its button"

# Drag it aside by its picture: the main window's About button is still pressed beneath. It
# opens over the main window, or where the desktop finds room (GNOME).
about_start=$ABOUT_X
drag_from $((ABOUT_X + 120)) $((ABOUT_Y + 60)) 260 0
wait_for_about
[ "$ABOUT_X" -ge $((about_start + 259)) ] || fail "the About window was not dragged aside (at $ABOUT_X)"
echo "ok: the About window was dragged aside"
expect_eq "$(pixel_at 203 7)" "0,0,0" "main About glyph while the About window is open"

# The main window takes no input meanwhile.
click_at 40 43
type_text 12
click_at 180 76

# Its links: the e-mail line, the site line and the logo. Pressing a link does not drag it.
: >"$OPENED"
about_click_at 40 165
about_click_at 30 177
about_click_at 180 202
wait_for_urls 3 || true
expect_eq "$(opened_urls)" "mailto:$TINTORA_AUTHOR_EMAIL $TINTORA_SITE_URL $TINTORA_SITE_URL" \
    "URLs opened by the About window's links"
moved="$ABOUT_X,$ABOUT_Y"
wait_for_about
expect_eq "$ABOUT_X,$ABOUT_Y" "$moved" "About window position after clicking its links"

# Its minimise button minimises both windows; restored, the About window is still a modal
# dialog.
about_click_at 220 10
expect_minimised 2 "the About window's minimise button"
restore_window
wait_for_about
expect_about_dialog "after restoring"

# Its close button closes it, and the main window is as before.
about_click_at 233 10
wait_for_no_about || fail "the About window is still shown after closing it"
echo "ok: the About window's close button closed it"
expect_eq "$(pixel_at 203 7)" "108,108,108" "main About glyph after closing"
expect_eq "$(copy_code)" "000000" "code after clicks and typing while the About window was open"

# Without the mouse: F1 opens it, Tab goes from the logo to the mail link and Enter follows it,
# Escape closes it; the main window takes input again.
: >"$OPENED"
key F1
wait_for_about
expect_about_dialog "opened by F1"
key Tab Tab Return
wait_for_urls 1 || true
expect_eq "$(opened_urls)" "mailto:$TINTORA_AUTHOR_EMAIL" "URL opened by Tab Tab Enter"
key Escape
wait_for_no_about || fail "Escape did not close the About window"
echo "ok: Escape closed the About window"
click_at 40 91
type_text 200
expect_eq "$(copy_code)" "0000C8" "code after typing 200 into blue"

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status"
