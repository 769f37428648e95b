#!/usr/bin/env bash
# Colours in and out as a person moves them: pasted into the code, copied from the context
# menu in each form, and a drag with the right or middle button that ends with its release.
source "$(dirname "$0")/lib.sh"

start_app

# A colour pasted into the code field sets all three channels.
offer_clipboard ' #1e90ff '
click_at 200 121
xdotool key ctrl+v
sleep 0.2
expect_eq "$(copy_code)" "1E90FF" "code after pasting #1e90ff"
click_at 40 67
xdotool key ctrl+c
sleep 0.2
expect_eq "$(clipboard)" "144" "green field after pasting"
expect_eq "$(pixel_at 56 121)" "30,144,255" "swatch after pasting"

# Text that is no colour changes nothing.
offer_clipboard 'rgba(1, 2, 3, 0.5)'
click_at 200 121
xdotool key shift+Insert
sleep 0.2
expect_eq "$(copy_code)" "1E90FF" "code after pasting an alpha colour"

# The context menu, opened by a right click, copies the colour in each form.
forms=("1E90FF" "#1E90FF" "rgb(30, 144, 255)" "hsl(210, 100%, 56%)")
for i in 0 1 2 3; do
    offer_clipboard 'x'
    point_at 120 170
    xdotool click 3
    sleep 0.4
    for _ in $(seq 0 "$i"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
    expect_eq "$(clipboard)" "${forms[$i]}" "menu item $((i + 1)) copied"
done

# From the keyboard, the Menu key or Shift+F10, then the paste item: Up from the top wraps to
# the last item, About, and the paste is three above it.
for key in Menu shift+F10; do
    offer_clipboard 'coral'
    xdotool key "$key"
    sleep 0.4
    xdotool key Up Up Up Up Return
    sleep 0.3
    expect_eq "$(copy_code)" "FF7F50" "code after the menu's paste by $key"
    offer_clipboard 'navy'
    click_at 200 121
    xdotool key ctrl+v
done

# Picking from the screen, from the menu or by Ctrl+P: here the window's own pixels.
wait_for_loupe() {
    wait_for_window '^Лупа$' >/dev/null || fail "the loupe did not appear"
}
point_at 120 170
xdotool click 3
sleep 0.4
xdotool key Up Up Up Return
wait_for_loupe
point_at 150 36
xdotool click 1
sleep 0.3
expect_eq "$(copy_code)" "DCDCDC" "code after picking the window colour from the menu"
xdotool key ctrl+p
wait_for_loupe
point_at 230 6
xdotool key Escape
sleep 0.3
expect_eq "$(copy_code)" "DCDCDC" "code after a cancelled pick"
xdotool key ctrl+p
wait_for_loupe
point_at 230 6
xdotool key Return
sleep 0.3
expect_eq "$(copy_code)" "626262" "code after picking the close glyph's ink by Ctrl+P and Enter"

# A drag with the right or the middle button moves the window, and stops at the release.
for button in 3 2; do
    read_position
    start_x=$X
    start_y=$Y
    point_at 120 170
    xdotool mousedown "$button"
    sleep 0.1
    xdotool mousemove_relative 10 10
    sleep 0.1
    xdotool mousemove_relative 30 20
    sleep 0.2
    xdotool mouseup "$button"
    sleep 0.3
    read_position
    expect_eq "$((X - start_x)),$((Y - start_y))" "40,30" "move by a drag with button $button"
    xdotool mousemove_relative 100 100
    sleep 0.3
    read_position
    expect_eq "$((X - start_x)),$((Y - start_y))" "40,30" "place after button $button is up"
    menu=$(xdotool search --onlyvisible --class tintora 2>/dev/null | wc -l)
    expect_eq "$menu" "1" "windows shown after the drag with button $button (no menu)"
done

# Minimising from the keyboard: the menu's item above About.
xdotool key shift+F10
sleep 0.4
xdotool key Up Up Return
sleep 0.4
expect_eq "$(wm_state)" "Iconic" "state after minimising from the menu"
xdotool windowactivate "$WID"
sleep 0.4

xdotool key Escape alt+F4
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
click_at 40 67
xdotool key ctrl+c
sleep 0.2
expect_eq "$(clipboard)" "127" "green field after --pick took the swatch's colour"
xdotool key alt+F4
wait_for_exit
