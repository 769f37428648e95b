#!/usr/bin/env bash
# The program under a real Wayland compositor, sway, used as a person would: typing, the
# clipboard, dragging, the picture buttons, the modal About window, the links, picking through
# the desktop portal and scale 2.
# Usage: sway.sh PROGRAM VIRTUAL_POINTER DESKTOP_ID SITE_URL AUTHOR_EMAIL PORTAL_BACKEND
source "$(dirname "$0")/swaylib.sh"
SITE=$4
EMAIL=$5
PORTAL_BACKEND=$6
PICK=("$WORK/tintora" --pick --print)

# Clicks a point of the About window, in its own pixels.
about_click_at() {
    pointer move $((ABOUT_X + $1)) $((ABOUT_Y + $2))
    pointer press
    pointer release
    sleep 0.3
}

start_sway
user_url_opener
start_app
start_pointer

# One window, named as the program and its desktop entry, drawn with its pictures.
expect_eq "$(window_count "true")" "1" "windows"
expect_eq "$(window_count ".name == \"TINTORA\" and .app_id == \"$APP_ID\"")" "1" \
    "windows titled TINTORA with the app id $APP_ID"
expect_eq "${WIDTH}x$HEIGHT" "244x208" "window size"
snapshot
expect_eq "$(shot_pixel 150 36)" "220,220,220" "window colour beside a slider"
expect_eq "$(shot_pixel 230 6)" "98,98,98" "close glyph ink"
expect_eq "$(shot_pixel 229 6)" "$(file_pixel "$ASSETS/main.png" 229 6)" "background through the close glyph"
expect_eq "$(shot_pixel 216 14)" "103,102,102" "minimise glyph ink"
expect_eq "$(shot_pixel 203 7)" "108,108,108" "About glyph ink"

# Press close, slide off, release: the glyph is black while pressed, then normal; still running.
point_at 233 10
pointer press
sleep 0.2
expect_eq "$(pixel_at 230 6)" "0,0,0" "close glyph while pressed"
point_at 120 170
pointer release
sleep 0.3
kill -0 "$APP_PID" || fail "the program ended after sliding off the close button"
expect_eq "$(pixel_at 230 6)" "98,98,98" "close glyph after sliding off"

# A drag from the background moves the window with the pointer, again and again.
for distance in "60 40" "-90 25"; do
    read -r dx dy <<<"$distance"
    start_x=$X
    start_y=$Y
    drag $((X + 120)) $((Y + 170)) "$dx" "$dy"
    expect_moved_by "$dx" "$dy" "$start_x" "$start_y" "a drag of $dx,$dy"
done

# A drag with the right or the middle button moves it too, and ends with that button's release.
for drag in "right 40 30" "middle -40 -30"; do
    read -r button dx dy <<<"$drag"
    start_x=$X
    start_y=$Y
    drag $((X + 120)) $((Y + 170)) "$dx" "$dy" "$button"
    expect_moved_by "$dx" "$dy" "$start_x" "$start_y" "a drag with the $button button"
    pointer by 100 100
    sleep 0.3
    read_position
    expect_eq "$((X - start_x)),$((Y - start_y))" "$MOVED" "place after the $button button is up"
done

# A drag inside a slider moves the slider only.
start_x=$X
start_y=$Y
point_at 76 44
pointer press
pointer by 30 0
sleep 0.1
pointer by 30 0
sleep 0.1
pointer release
sleep 0.2
read_position
expect_eq "$X,$Y" "$start_x,$start_y" "window position after a drag inside a slider"
code=$(copy_code)
[ -n "$code" ] && [ "${code:0:2}" != "00" ] || fail "the red slider did not move (code '$code')"
echo "ok: the red slider moved (code $code)"

# A click selects a whole field, so typing replaces it; Tab goes on to the next field.
click_at 40 43
keyboard 255 -k Tab 128
expect_eq "$(copy_code)" "FF8000" "code after typing"
expect_eq "$(pixel_at 56 121)" "255,128,0" "swatch colour"

# A number another program put on the clipboard pastes into a field.
offer_clipboard 64
click_at 40 91
keyboard -M ctrl v -m ctrl
expect_eq "$(copy_code)" "FF8040" "code after pasting 64 into blue"

# The logo is a link to the maker's site.
click_at 180 202
wait_for_urls 1 || true
expect_eq "$(opened_urls)" "$SITE" "URL opened by the logo"

# Minimise asks the compositor; sway leaves the window as it is, and it still works.
click_at 220 10
wait_for_request 'xdg_toplevel@[0-9]*\.set_minimized()' 0 ||
    fail "the minimise button did not ask to minimise"
echo "ok: the minimise button asked the compositor to minimise the window"

# The About button opens the About window, a dialog of the main window, active. sway puts it
# over the main window: drag it aside by its picture. The main window's About button is still
# pressed beneath.
click_at 207 10
wait_for_window '^About' >/dev/null || fail "the About window did not appear"
expect_eq "$(focused_window_title)" "About — TINTORA" "active window"
requested 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' ||
    fail "the About window was not made a dialog of the main window"
read -r ABOUT_X ABOUT_Y _ <<<"$(window_geometry '^About')"
drag $((ABOUT_X + 120)) $((ABOUT_Y + 60)) 260 0
read -r ABOUT_X ABOUT_Y _ <<<"$(window_geometry '^About')"
[ "$ABOUT_X" -ge $((X + 259)) ] || fail "the About window was not dragged aside (at $ABOUT_X)"
echo "ok: the About window was dragged aside"
expect_eq "$(pixel_at 203 7)" "0,0,0" "main About glyph while the About window is open"

# The main window takes no input meanwhile.
click_at 40 43
keyboard 12
click_at 180 76

# Its links: the e-mail line, the site line and the logo. Pressing a link does not drag it.
: >"$OPENED"
about_click_at 40 165
about_click_at 30 177
about_click_at 180 202
wait_for_urls 3 || true
expect_eq "$(opened_urls)" "mailto:$EMAIL $SITE $SITE" "URLs opened by the About window's links"
expect_eq "$(window_geometry '^About' | cut -d' ' -f1,2)" "$ABOUT_X $ABOUT_Y" \
    "About window position after clicking its links"

# Its minimise button asks to minimise both windows.
minimised=$(requests 'xdg_toplevel@[0-9]*\.set_minimized()')
about_click_at 220 10
wait_for_request 'xdg_toplevel@[0-9]*\.set_minimized()' $((minimised + 1)) ||
    fail "the About window's minimise button did not ask to minimise both windows"
echo "ok: the About window's minimise button asked to minimise both windows"

# Its close button closes it and the main window is as before.
about_click_at 233 10
wait_for_no_window '^About' || fail "the About window is still shown after closing it"
echo "ok: the About window's close button closed it"
expect_eq "$(pixel_at 203 7)" "108,108,108" "main About glyph after closing"
expect_eq "$(copy_code)" "FF8040" "code after clicks and typing while the About window was open"

# Escape closes it too, and the main window takes input again.
click_at 207 10
wait_for_window '^About' >/dev/null || fail "the About window did not appear again"
keyboard -k Escape
wait_for_no_window '^About' || fail "Escape did not close the About window"
echo "ok: Escape closed the About window"
click_at 40 91
keyboard 200
expect_eq "$(copy_code)" "FF80C8" "code after typing 200 into blue"

# A whole code another program put on the clipboard pastes into the code field and sets all
# three fields; a text the program does not take for a colour changes nothing.
offer_clipboard "#1e90ff"
click_at 200 121
keyboard -M ctrl v -m ctrl
expect_eq "$(copy_code)" "1E90FF" "code after pasting #1e90ff"
expect_eq "$(copy_field 40 91)" "255" "blue field after pasting #1e90ff"
expect_eq "$(pixel_at 56 121)" "30,144,255" "swatch colour after pasting #1e90ff"
offer_clipboard "rgba(1,2,3,0.5)"
click_at 200 121
keyboard -M ctrl v -m ctrl
expect_eq "$(copy_code)" "1E90FF" "code after pasting rgba(1,2,3,0.5)"

# Pressing and releasing close ends the program.
click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the close button"

# Picking goes to the desktop portal, whose picker is the compositor's; the test backend
# answers in its place. Once, then cancelled, from the command line; then with Ctrl+P.
start_portal_session "$PORTAL_BACKEND"
answer colour 0.2 0.5 1
pick QT_QPA_PLATFORM=wayland
expect_eq "$STATUS:$PICKED" "0:3380FF" "exit status and output of --pick --print"
answer cancel
pick QT_QPA_PLATFORM=wayland
expect_eq "$STATUS:$PICKED:$ERRORS" "1::" \
    "exit status, output and error output of --pick --print cancelled"
start_app
answer colour 0.8 0.2 0.4
keyboard -M ctrl p -m ctrl
for _ in $(seq 10); do
    code=$(copy_code)
    [ "$code" = "CC3366" ] && break
done
expect_eq "$code" "CC3366" "code after picking with Ctrl+P"
click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after picking"

# At display scale 2 the window keeps its size in layout pixels, its buffer has twice as many
# and every glyph pixel is a whole 2 x 2 block.
stop_pointer
as_user swaymsg output HEADLESS-1 scale 2 >/dev/null
start_app
start_pointer
expect_eq "${WIDTH}x$HEIGHT" "244x208" "window size at scale 2, in layout pixels"
requested 'wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 488, 416,' ||
    fail "no 488 x 416 buffer was drawn at scale 2"
echo "ok: 488 x 416 buffer at scale 2"
snapshot
expect_eq "$(identify -format '%wx%h' "$SHOT")" "488x416" "screenshot size at scale 2"
expect_whole_glyph_blocks
click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the close button at scale 2"
