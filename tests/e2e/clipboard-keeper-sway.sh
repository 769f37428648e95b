#!/usr/bin/env bash
# A colour copied in TINTORA is still there to paste once TINTORA has ended, under sway: served
# by tintora-clipboard through the data-control protocol until another program copies
# something. The keeper's loop and lifetime are those of X11's, which clipboard-keeper.sh waits
# a minute on; here a few seconds show that the Wayland side holds on too.
# Usage: clipboard-keeper-sway.sh PROGRAM VIRTUAL_POINTER KEEPER
source "$(dirname "$0")/swaylib.sh" "$1" "$2" ""
KEEPER=$3

# The program finds the keeper where it lies in the build tree, relative to the program.
mkdir "$WORK/bin"
mv "$WORK/tintora" "$WORK/bin/tintora"
ln -s bin/tintora "$WORK/tintora"
install -D -m 755 "$KEEPER" "$WORK/bin/$(realpath --relative-to="$(dirname "$1")" "$KEEPER")"

# The keepers serving this test's compositor.
keepers() {
    local pid
    for pid in $(pgrep -f '/tintora-clipboard wayland '); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
            grep -qx "XDG_RUNTIME_DIR=$WORK/runtime" && echo "$pid"
    done
    true
}

# Waits up to 2 s for so many keepers; prints their ids.
wait_for_keepers() { # count
    for _ in $(seq 20); do
        [ "$(keepers | wc -l)" -eq "$1" ] && break
        sleep 0.1
    done
    keepers
}

close_app() {
    click_at 233 10
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "exit status after the close button"
}

start_sway
start_pointer

# Copied from the context menu, closed: the colour pastes, served by one keeper in a session of
# its own that holds none of the test's files open.
start_app --color coral
point_at 120 170
pointer press right
pointer release right
sleep 0.4
keyboard -k Down -k Down -k Return
close_app
expect_eq "$(clipboard)" "#FF7F50" "pasted after TINTORA ended"
expect_eq "$(as_user wl-paste --list-types | paste -s -d ' ')" \
    "text/plain;charset=utf-8 UTF8_STRING text/plain STRING TEXT" "the kept colour's forms"
expect_eq "$(as_user timeout 5 wl-paste --no-newline --type text/plain)" "#FF7F50" \
    "pasted as text/plain"
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the colour"
[ "$(ps -o sid= -p "$keeper")" -ne "$(ps -o sid= -p $$)" ] || fail "the keeper is in the test's session"
expect_eq "$(readlink "/proc/$keeper/fd/0" "/proc/$keeper/fd/1" "/proc/$keeper/fd/2" | sort -u)" \
    "/dev/null" "the keeper's standard input and output"

# A new copy, Ctrl+C in the code field, takes the clipboard from the keeper, which ends; on
# closing, a new keeper serves the new copy.
start_app --color navy
expect_eq "$(copy_code)" "000080" "code copied by Ctrl+C"
expect_eq "$(wait_for_keepers 0)" "" "keepers once TINTORA copied again"
close_app
expect_eq "$(clipboard)" "000080" "pasted after Ctrl+C and closing"
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the new copy"
sleep 5
expect_eq "$(clipboard)" "000080" "pasted a while after TINTORA ended"

# Once another program copies something, the keeper is gone.
offer_clipboard "another text"
expect_eq "$(wait_for_keepers 0)" "" "keepers after another program copied"
