#!/usr/bin/env bash
# A pick holds the pointer and the keyboard for its whole life, however it starts: also when
# another program held the pointer for a moment and the menu was opened meanwhile. Escape or
# Return from the keyboard always ends it.
# The grab holder is tests/tools/pick's, from the environment CTest sets.
source "$(dirname "$0")/../drivers/x11.sh"
GRAB_HOLDER=${TINTORA_GRAB_HOLDER:?the path of tests/tools/pick\'s grab holder}
HOLDER_PID=
HELD=$DRIVER_WORK/held
trap '[ -n "$HOLDER_PID" ] && kill "$HOLDER_PID" 2>/dev/null; stop_app' EXIT

loupe_shown() {
    xdotool search --onlyvisible --name '^Лупа$' >/dev/null 2>&1
}
grabs() {
    "$GRAB_HOLDER" probe | paste -sd, -
}

# Holds the pointer from another client for a moment, as a program does for a menu or a drag.
hold_pointer() { # milliseconds
    "$GRAB_HOLDER" pointer "$1" >"$HELD" &
    HOLDER_PID=$!
    for _ in $(seq 50); do
        grep -q held "$HELD" && return
        sleep 0.05
    done
    fail "the other program could not hold the pointer"
}

start_app
for round in 1 2 3 4 5 6; do
    click_at 120 170
    hold_pointer 1500
    xdotool key ctrl+p
    sleep 0.2
    xdotool key shift+F10
    wait_for_loupe
    wait "$HOLDER_PID"
    HOLDER_PID=
    sleep 0.3
    expect_eq "$(grabs)" "pointer taken,keyboard taken" "grabs while picking, round $round"
    key=$([ $((round % 2)) = 1 ] && echo Escape || echo Return)
    xdotool key "$key"
    sleep 0.3
    ! loupe_shown || fail "$key did not end the pick in round $round"
    expect_eq "$(grabs)" "pointer free,keyboard free" "grabs after the pick, round $round"
done
