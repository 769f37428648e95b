#!/usr/bin/env bash
# A colour copied in TINTORA is still there to paste once TINTORA has ended, under X11: served by
# tintora-clipboard where no clipboard manager runs, until another program copies something,
# and by the clipboard manager where one runs.
# Usage: clipboard-keeper.sh PROGRAM CLIPBOARD_MANAGER
source "$(dirname "$0")/lib.sh"
MANAGER=$2
MANAGER_PID=
MANAGER_LOG=$(mktemp)

# The keepers serving this test's display.
keepers() {
    local pid
    for pid in $(pgrep -f '/tintora-clipboard x11 '); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    true
}

stop_all() {
    stop_app
    [ -n "$MANAGER_PID" ] && kill "$MANAGER_PID" 2>/dev/null
    local pid
    for pid in $(keepers); do kill "$pid"; done
    rm -f "$MANAGER_LOG"
}
trap stop_all EXIT

# Waits up to 2 s for so many keepers to serve the display; prints their ids.
wait_for_keepers() { # count
    for _ in $(seq 20); do
        [ "$(keepers | wc -l)" -eq "$1" ] && break
        sleep 0.1
    done
    keepers
}

# Copies the colour in one form from the context menu: 1 FF8000, 2 #FF8000, 3 rgb(...).
copy_from_menu() { # item
    point_at 120 170
    xdotool click 3
    sleep 0.4
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}

close_app() {
    click_at 233 10
    wait "$APP_PID" || fail "the program did not end well"
    APP_PID=
}

# Copied from the menu, closed: the colour pastes, served by one keeper in a session of its own
# that holds none of the test's files open.
start_app --color coral
copy_from_menu 2
close_app
expect_eq "$(clipboard)" "#FF7F50" "pasted after TINTORA ended"
expect_eq "$(xclip -o -selection clipboard -t TARGETS | paste -s -d ' ')" \
    "TARGETS TIMESTAMP text/plain;charset=utf-8 UTF8_STRING text/plain STRING TEXT" \
    "the kept colour's forms"
for target in STRING TEXT text/plain; do
    expect_eq "$(xclip -o -selection clipboard -t "$target")" "#FF7F50" "pasted as $target"
done
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the colour"
[ "$(ps -o sid= -p "$keeper")" -ne "$(ps -o sid= -p $$)" ] || fail "the keeper is in the test's session"
expect_eq "$(readlink "/proc/$keeper/fd/0" "/proc/$keeper/fd/1" "/proc/$keeper/fd/2" | sort -u)" \
    "/dev/null" "the keeper's standard input and output"
expect_eq "$(find "/proc/$keeper/fd" -mindepth 1 | wc -l)" "4" \
    "the keeper's open files: those three and its display"
kept_since=$SECONDS

# Ended again without a copy, TINTORA leaves the keeper alone.
start_app --color navy
close_app
expect_eq "$(wait_for_keepers 1)" "$keeper" "the keeper after a run without a copy"
expect_eq "$(clipboard)" "#FF7F50" "pasted after a run without a copy"

# A new copy takes the clipboard from the keeper, which ends; on closing, a new keeper serves the
# new copy. Ctrl+C in the code field copies by Qt's own means and is kept the same way.
start_app --color navy
copy_from_menu 3
expect_eq "$(wait_for_keepers 0)" "" "keepers once TINTORA copied again"
click_at 200 121
xdotool key ctrl+c
sleep 0.2
close_app
expect_eq "$(clipboard)" "000080" "pasted after Ctrl+C and closing"
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the new copy"

# A minute later it is still there.
sleep $((60 - (SECONDS - kept_since)))
expect_eq "$(clipboard)" "000080" "pasted a minute after TINTORA ended"

# Once another program copies something, the keeper is gone.
offer_clipboard "another text"
expect_eq "$(wait_for_keepers 0)" "" "keepers after another program copied"
expect_eq "$(clipboard)" "another text" "pasted after another program copied"

# With a clipboard manager running, it takes the colour over as TINTORA ends; no keeper starts.
"$MANAGER" >"$MANAGER_LOG" &
MANAGER_PID=$!
for _ in $(seq 50); do
    grep -q ready "$MANAGER_LOG" && break
    sleep 0.1
done
start_app --color coral
copy_from_menu 1
close_app
expect_eq "$(cat "$MANAGER_LOG")" "ready
saved FF7F50" "what the clipboard manager saved"
expect_eq "$(clipboard)" "FF7F50" "pasted from the clipboard manager"
sleep 0.5
expect_eq "$(keepers)" "" "keepers with a clipboard manager"
