#!/usr/bin/env bash
# Under GNOME, picking through the desktop's own portal backend (xdg-desktop-portal-gnome), whose
# picker is the shell's: the colour under a click, taken once from the command line and once with
# Ctrl+P in the window.
source "$(dirname "$0")/../drivers/gnome.sh"

BACKEND=/usr/libexec/xdg-desktop-portal-gnome
if [ ! -x "$BACKEND" ]; then
    echo "SKIP: needs xdg-desktop-portal-gnome"
    exit 77
fi

# GNOME's portal backend, and the portal service choosing it as the desktop GNOME's own.
"${AS_USER[@]}" "$BACKEND" >"$WORK/portal-gnome.log" 2>&1 &
SESSION_PIDS+=($!)
wait_for_owner org.freedesktop.impl.portal.desktop.gnome
"${AS_USER[@]}" "$PORTAL" >"$WORK/portal.log" 2>&1 &
SESSION_PIDS+=($!)
wait_for_owner org.freedesktop.portal.Desktop

# Waits up to 10 s for the shell's picker to wait for a click.
wait_for_picker() {
    for _ in $(seq 100); do
        [ "$(shell_eval 'global.tintoraTest.picking()')" = true ] && return 0
        sleep 0.1
    done
    fail "the shell's colour picker did not start"
}

start_app --color 1e90ff

# From the command line: a click on the swatch.
"${AS_USER[@]}" QT_QPA_PLATFORM=wayland timeout 20 "$WORK/tintora" --pick --print \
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
