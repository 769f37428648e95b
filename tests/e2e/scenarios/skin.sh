# shellcheck shell=bash
# The painted window as a person meets it: the program's window with its pictures, the close
# button pressed and slid off, dragging the window with each button and a slider without it,
# minimising, the logo link and the close button.

start_app
expect_program_window
expect_window_size 244 208 "window size"

snapshot
expect_eq "$(shot_pixel 150 36)" "220,220,220" "window colour beside a slider"
# Glyphs: ink where their masks have ink, the background picture where they are transparent.
expect_eq "$(shot_pixel 230 6)" "98,98,98" "close glyph ink"
expect_eq "$(shot_pixel 229 6)" "$(file_pixel "$ASSETS/main.png" 229 6)" "background through the close glyph"
expect_eq "$(shot_pixel 216 14)" "103,102,102" "minimise glyph ink"
expect_eq "$(shot_pixel 216 6)" "$(file_pixel "$ASSETS/main.png" 216 6)" "background through the minimise glyph"
expect_eq "$(shot_pixel 203 7)" "108,108,108" "About glyph ink"
expect_eq "$(shot_pixel 202 7)" "$(file_pixel "$ASSETS/main.png" 202 7)" "background through the About glyph"

# Press close, slide off, release: the glyph is black while pressed, then normal; still running.
point_at 233 10
press
sleep 0.1
expect_eq "$(pixel_at 230 6)" "0,0,0" "close glyph while pressed"
point_at 120 170
release
sleep 0.1
kill -0 "$APP_PID" || fail "the program ended after sliding off the close button"
expect_eq "$(pixel_at 230 6)" "98,98,98" "close glyph after sliding off"

# A drag from the background moves the window with the pointer, again and again.
for distance in "60 40" "-90 25"; do
    read -r dx dy <<<"$distance"
    start_x=$X
    start_y=$Y
    drag_window 120 170 "$dx" "$dy"
    expect_moved_by "$dx" "$dy" "$start_x" "$start_y" "a drag of $dx,$dy"
done

# A drag with the right or the middle button moves it too, ends with that button's release
# and opens no menu. Where the desktop would not end a move on that button's release
# (desktop_moves_with), the drag moves nothing instead.
for drag in "right 40 30" "middle -40 -30"; do
    read -r button dx dy <<<"$drag"
    start_x=$X
    start_y=$Y
    if desktop_moves_with "$button"; then
        drag_window 120 170 "$dx" "$dy" "$button"
        expect_moved_by "$dx" "$dy" "$start_x" "$start_y" "a drag with the $button button"
    else
        point_at 120 170
        press "$button"
        move_by "$dx" "$dy"
        release "$button"
        expect_moved_by 0 0 "$start_x" "$start_y" "a drag with the $button button"
    fi
    move_by 100 100
    sleep 0.2
    read_position
    expect_eq "$((X - start_x)),$((Y - start_y))" "$MOVED" "place after the $button button is up"
    ! menu_open || fail "a menu opened after the drag with the $button button"
    echo "ok: no menu after the drag with the $button button"
done

# A drag inside a slider moves the slider only.
start_x=$X
start_y=$Y
point_at 76 44
press
move_by 30 0
move_by 30 0
release
read_position
expect_eq "$X,$Y" "$start_x,$start_y" "window position after a drag inside a slider"
code=$(copy_code)
[ -n "$code" ] && [ "${code:0:2}" != "00" ] || fail "the red slider did not move (code '$code')"
echo "ok: the red slider moved (code $code)"

click_at 220 10
expect_minimised 1 "the minimise button"
restore_window

# The logo is a link to the maker's site.
click_at 180 202
wait_for_urls 1 || true
expect_eq "$(opened_urls)" "$TINTORA_SITE_URL" "URL opened by the logo"

# Pressing and releasing close ends the program.
click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the close button"
