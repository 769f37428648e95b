#!/usr/bin/env bash
# The painted window as a person meets it: its pictures, buttons, dragging and the logo link.
source "$(dirname "$0")/lib.sh"

fake_url_opener

start_app
expect_eq "${WIDTH}x$HEIGHT" "244x208" "window size"
expect_eq "$(xprop -id "$WID" _NET_WM_ICON | grep -o 'Icon (48 x 48)')" "Icon (48 x 48)" "window icon"

snapshot
expect_eq "$(shot_pixel 150 36)" "220,220,220" "window colour beside a slider"
# Close glyph: ink where its mask has ink, the background picture where it is transparent.
expect_eq "$(shot_pixel 230 6)" "98,98,98" "close glyph ink"
expect_eq "$(shot_pixel 229 6)" "$(file_pixel "$ASSETS/main.png" 229 6)" "background through the close glyph"
expect_eq "$(shot_pixel 216 14)" "103,102,102" "minimise glyph ink"
expect_eq "$(shot_pixel 216 6)" "$(file_pixel "$ASSETS/main.png" 216 6)" "background through the minimise glyph"
expect_eq "$(shot_pixel 203 7)" "108,108,108" "About glyph ink"
expect_eq "$(shot_pixel 202 7)" "$(file_pixel "$ASSETS/main.png" 202 7)" "background through the About glyph"

# Press close, slide off, release: the glyph is black while pressed, then normal; still running.
point_at 233 10
xdotool mousedown 1
sleep 0.2
expect_eq "$(pixel_at 230 6)" "0,0,0" "close glyph while pressed"
point_at 120 170
xdotool mouseup 1
sleep 0.3
kill -0 "$APP_PID" || fail "the program ended after sliding off the close button"
expect_eq "$(pixel_at 230 6)" "98,98,98" "close glyph after sliding off"

# A drag from the background moves the window with the pointer, again and again. The window
# manager takes over on the first motion, so that one is a single pixel.
for drag in "60 40" "-90 25"; do
    read -r dx dy <<<"$drag"
    start_x=$X
    start_y=$Y
    point_at 120 170
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove_relative 1 1
    sleep 0.1
    xdotool mousemove_relative -- $((dx - 1)) $((dy - 1))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
    expect_moved_by "$dx" "$dy" "$start_x" "$start_y" "a drag of $dx,$dy"
done

# A drag inside a slider moves the slider only.
start_x=$X
start_y=$Y
point_at 76 44
xdotool mousedown 1
sleep 0.1
xdotool mousemove_relative 30 0
sleep 0.1
xdotool mousemove_relative 30 0
sleep 0.1
xdotool mouseup 1
sleep 0.2
read_position
expect_eq "$X,$Y" "$start_x,$start_y" "window position after a drag inside a slider"
code=$(copy_code)
[ "${code:0:2}" != "00" ] || fail "the red slider did not move (code $code)"
echo "ok: the red slider moved (code $code)"

# Minimise, then restore from outside as a task bar would.
click_at 220 10
sleep 0.3
expect_eq "$(wm_state)" "Iconic" "state after minimise"
xdotool windowactivate "$WID"
sleep 0.3
expect_eq "$(wm_state)" "Normal" "state after restoring"
read_position

# The logo is a link to the maker's site.
click_at 180 202
sleep 0.5
expect_eq "$(cat "$OPENED" 2>/dev/null)" "http://ochrewick.example/" "URL opened by the logo"

# Pressing and releasing close ends the program.
click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the close button"
