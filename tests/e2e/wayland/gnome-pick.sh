#!/usr/bin/env bash
# Under GNOME, picking through the desktop's own portal backend (xdg-desktop-portal-gnome), whose
# picker is the shell's: the colour under a click, taken once from the command line and once with
# Ctrl+P in the window. Run with xcb, the program is an X11 client through Xwayland, which shows
# it none of the screen but its own windows: it picks through the portal all the same, and places
# its window itself, in the middle of the screen.
# Usage: gnome-pick.sh wayland|xcb
PLATFORM=$1
[ "$PLATFORM" = wayland ] || XWAYLAND=1
source "$(dirname "$0")/../drivers/gnome.sh"

start_gnome_portal
if [ "$PLATFORM" = wayland ]; then
    start_app --color 1e90ff
else
    start_x11_app --color 1e90ff
    read -r screen_width screen_height < <(shell_eval 'global.tintoraTest.screenSize()' |
        jq -r '"\(.[0]) \(.[1])"')
    expect_eq "$X,$Y" "$(((screen_width - WIDTH) / 2)),$(((screen_height - HEIGHT) / 2))" \
        "the X11 window's place"
fi

# From the command line: a click on the swatch.
"${AS_USER[@]}" QT_QPA_PLATFORM="$PLATFORM" timeout 20 "$WORK/tintora" --pick --print \
    >"$WORK/picked" 2>"$WORK/pick-errors" &
pick=$!
wait_for_picker
click_at 56 121
status=0
wait "$pick" || status=$?
expect_eq "$status:$(cat "$WORK/picked"):$(cat "$WORK/pick-errors")" "0:1E90FF:" \
    "exit status, output and error output of --pick --print"

# With Ctrl+P: a click on the window's own grey beside a slider.
key ctrl+p
wait_for_picker
click_at 150 36
expect_eq "$(copy_code)" "DCDCDC" "code after picking with Ctrl+P"

close_app
