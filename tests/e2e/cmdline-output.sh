#!/usr/bin/env bash
# What the command line writes where a person's text could harm the terminal, where the output
# cannot be written, and where the program is ended by a signal.
source "$(dirname "$0")/lib.sh"

OUT=$(mktemp)
ERR=$(mktemp)
trap 'stop_app; rm -f "$OUT" "$ERR"' EXIT

run() { # env-arguments... program arguments...: sets STATUS
    STATUS=0
    env "$@" >"$OUT" 2>"$ERR" || STATUS=$?
}

# A message repeats what it was given with control characters escaped, and a long value cut.
expect_safe_message() { # what
    expect_eq "$STATUS" "2" "exit status for $1"
    expect_eq "$(wc -l <"$ERR")" "1" "lines on standard error for $1"
    ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$ERR" || fail "control characters in: $(cat -v "$ERR")"
    [ "$(wc -c <"$ERR")" -lt 300 ] || fail "the message for $1 is $(wc -c <"$ERR") bytes long"
    echo "   $(cat "$ERR")"
}
terminal_trick=$'\e]0;pwned\a\e[2J'
run -u DISPLAY "$APP" --color "$terminal_trick"
expect_safe_message "a --color with terminal controls"
grep -qF '«\x1B]0;pwned\x07\x1B[2J»' "$ERR" || fail "the --color value is not shown escaped"
run -u DISPLAY "$APP" --color "$(printf 'a%.0s' $(seq 100000))"
expect_safe_message "a --color of 100 000 characters"
grep -qF "«$(printf 'a%.0s' $(seq 40))…»" "$ERR" || fail "the long value is not cut to 40 characters"
run -u DISPLAY "$APP" "stray$terminal_trick"
expect_safe_message "a stray argument with terminal controls"
run -u DISPLAY "$APP" "--$terminal_trick"
expect_safe_message "an unknown option with terminal controls"
grep -qF '«\x1B]0;pwned\x07\x1B[2J»' "$ERR" || fail "the unknown option is not shown escaped"
run -u DISPLAY "$APP" "-$(printf 'x%.0s' $(seq 100000))"
expect_safe_message "100 000 unknown one-letter options"
