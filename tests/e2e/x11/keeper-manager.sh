#!/usr/bin/env bash
# With a clipboard manager running, it takes a colour copied in TINTORA over as TINTORA ends, by
# the freedesktop convention's SAVE_TARGETS, asked by the keeper, which then ends: after a close
# and after SIGTERM or SIGHUP alike. A manager that never confirms leaves the keeper serving the
# copy, and TINTORA does not wait for it. Only X11 has that convention. The clipboard manager is
# the tests' own (tests/tools/clipboard), TINTORA_CLIPBOARD_MANAGER.
source "$(dirname "$0")/../drivers/x11.sh"

MANAGER_LOG=$DRIVER_WORK/manager.log
APP_LOG=$DRIVER_WORK/app.log
MANAGER_PID=
trap 'kill "$MANAGER_PID" 2>/dev/null; stop_app' EXIT

start_manager() { # [--never-answers]
    "${TINTORA_CLIPBOARD_MANAGER:?the path of tests/tools/clipboard\'s program}" "$@" \
        >"$MANAGER_LOG" &
    MANAGER_PID=$!
    wait_for_log "ready"
}

stop_manager() {
    kill "$MANAGER_PID"
    wait "$MANAGER_PID" 2>/dev/null || true
    MANAGER_PID=
}

# Waits up to 5 s for the manager's log to be this; prints it then.
wait_for_log() { # text
    for _ in $(seq 50); do
        [ "$(cat "$MANAGER_LOG")" = "$1" ] && break
        sleep 0.1
    done
    cat "$MANAGER_LOG"
}

copy_coral() {
    start_app --color coral 2>"$APP_LOG"
    copy_from_menu 1
    expect_eq "$(wait_for_clipboard FF7F50)" "FF7F50" "copied from the menu"
}

# Closed, or ended as a logout (SIGTERM) or a closing terminal (SIGHUP) ends it.
for ending in close TERM HUP; do
    start_manager
    copy_coral
    if [ "$ending" = close ]; then
        close_app
    else
        kill "-$ending" "$APP_PID"
        wait_for_exit
        expect_eq "$EXIT_STATUS" "$((128 + $(kill -l "$ending")))" "exit status after SIG$ending"
    fi
    expect_eq "$(wait_for_log $'ready\nsaved FF7F50')" $'ready\nsaved FF7F50' \
        "what the clipboard manager saved ($ending)"
    expect_eq "$(clipboard)" "FF7F50" "pasted from the clipboard manager ($ending)"
    expect_eq "$(wait_for_keepers 0)" "" "keepers once the manager saved ($ending)"
    stop_manager
done

# A manager that fetches the copy but never confirms the save: the keeper goes on serving it.
# TINTORA hands it to the keeper, and does not wait for the manager (Qt would, five seconds,
# and say so).
start_manager --never-answers
copy_coral
close_app
expect_eq "$(wait_for_log $'ready\nfetched FF7F50')" $'ready\nfetched FF7F50' \
    "what the clipboard manager fetched"
expect_eq "$(clipboard)" "FF7F50" "pasted after a manager that never answered"
expect_eq "$(wc -w <<<"$(wait_for_keepers 1)")" "1" "keepers beside a manager that never answers"
! grep -q "clipboard manager" "$APP_LOG" || fail "TINTORA waited for the manager: $(cat "$APP_LOG")"
stop_manager

# The code selected by a drag over it, nothing copied: the selection goes with TINTORA, which
# hands nothing over and waits for no manager.
start_manager --never-answers
start_app --color coral 2>"$APP_LOG"
drag_from $((X + 181)) $((Y + 121)) 50 0
expect_eq "$(xclip -o -selection primary)" "FF7F50" "the code selected"
close_app
! grep -q "clipboard manager" "$APP_LOG" || fail "TINTORA waited for the manager: $(cat "$APP_LOG")"
