#!/usr/bin/env bash
# With a clipboard manager running, it takes a colour copied in TINTORA over as TINTORA ends, by
# the freedesktop convention's SAVE_TARGETS, and no keeper starts. Only X11 has that convention.
# The clipboard manager is the tests' own (tests/tools/clipboard), TINTORA_CLIPBOARD_MANAGER.
source "$(dirname "$0")/../drivers/x11.sh"

MANAGER_LOG=$DRIVER_WORK/manager.log
"${TINTORA_CLIPBOARD_MANAGER:?the path of tests/tools/clipboard\'s program}" >"$MANAGER_LOG" &
MANAGER_PID=$!
trap 'kill "$MANAGER_PID" 2>/dev/null; stop_app' EXIT
for _ in $(seq 50); do
    grep -q ready "$MANAGER_LOG" && break
    sleep 0.1
done

start_app --color coral
copy_from_menu 1
expect_eq "$(wait_for_clipboard FF7F50)" "FF7F50" "copied from the menu"
close_app
expect_eq "$(cat "$MANAGER_LOG")" "ready
saved FF7F50" "what the clipboard manager saved"
expect_eq "$(clipboard)" "FF7F50" "pasted from the clipboard manager"
sleep 0.5
expect_eq "$(keepers)" "" "keepers with a clipboard manager"
