#!/usr/bin/env bash
# The recent colours saved as a palette from the window: "Сохранить палитру…" under "Недавние
# цвета" opens the save dialog, and the file typed there is written in its extension's format,
# replacing what was there whole.
source "$(dirname "$0")/../drivers/x11.sh"

mkdir -p "$XDG_STATE_HOME/tintora"
printf 'FF7F50\n123456\n' >"$XDG_STATE_HOME/tintora/recent-colours"
target=$DRIVER_WORK/site
save_as() { # file-name [replace]: chosen in the dialog from the menu; replace confirms the
    # dialog's question whether to replace a file there
    click_at 120 170 right
    wait_for_menu
    key Down Down Down Down Down Down Right
    wait_for_menu 2
    key Down Down Return
    wait_for_window '^Сохранить палитру' >/dev/null || fail "the save dialog did not appear"
    xdotool type --delay 20 "$1"
    key Return
    if [ "${2:-}" = replace ]; then
        sleep 0.5
        key shift+Tab Return # from "No", the default, to "Yes"
    fi
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Сохранить палитру' >/dev/null || return 0
        sleep 0.1
    done
    fail "the save dialog did not close"
}

start_app
save_as "$target.gpl"
expect_eq "$(cat "$target.gpl")" "$(run_app --recent --palette gpl --palette-name site)" \
    "the GIMP palette saved"
printf 'old %.0s' $(seq 1000) >"$target.css"
save_as "$target.css" replace
expect_eq "$(cat "$target.css")" "$(run_app --recent --palette css --palette-name site)" \
    "the stylesheet saved over an old one"
close_app
