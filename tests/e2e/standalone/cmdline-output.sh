#!/usr/bin/env bash
# What the command line writes where a person's text could harm the terminal, where the output
# cannot be written, where the program is ended by a signal and where there is no display.
source "$(dirname "$0")/../drivers/x11.sh"

OUT=$DRIVER_WORK/out
ERR=$DRIVER_WORK/err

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
# Every part of a message that repeats the person's text: here the template and its field.
run -u DISPLAY "$APP" --convert coral --format $'{\e[2J\a}'
expect_safe_message "a template field with terminal controls"
expect_eq "$(grep -oF '«{\x1B[2J\x07}»' "$ERR" | wc -l)" "2" "the template and its field escaped"

# Output that cannot be written, to a full disk or a closed standard output, is a failure:
# exit status 1 and one line about it.
expect_write_failure() { # what
    expect_eq "$STATUS" "1" "exit status of $1"
    expect_eq "$(wc -l <"$ERR")" "1" "lines on standard error for $1"
    echo "   $(cat "$ERR")"
}
for args in --help --version; do
    STATUS=0
    "$APP" $args >/dev/full 2>"$ERR" || STATUS=$?
    expect_write_failure "$args to a full disk"
    STATUS=0
    "$APP" $args >&- 2>"$ERR" || STATUS=$?
    expect_write_failure "$args to a closed standard output"
done

pick_to() { # redirection: --pick --print, a pixel taken
    case $1 in
    full) "$APP" --pick --print >/dev/full 2>"$ERR" & ;;
    closed) "$APP" --pick --print >&- 2>"$ERR" & ;;
    esac
    APP_PID=$!
    wait_for_loupe
    xdotool mousemove 10 10 click 1
    wait_for_exit
    STATUS=$EXIT_STATUS
}
pick_to full
expect_write_failure "--pick --print to a full disk"
pick_to closed
expect_write_failure "--pick --print to a closed standard output"

"$APP" --print >/dev/full 2>"$ERR" &
APP_PID=$!
WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
xdotool key alt+F4
wait_for_exit
STATUS=$EXIT_STATUS
expect_write_failure "--print at the end to a full disk"

# A stray argument is a mistake also beside --help or --version.
for args in "--version extra" "--help extra"; do
    run "$APP" $args
    expect_eq "$STATUS" "2" "exit status of '$args'"
    expect_eq "$(wc -l <"$ERR"):$(wc -c <"$OUT")" "1:0" "lines on standard error:bytes on standard output for '$args'"
done

# Ended by a signal, --print prints nothing and the program ends by that signal: the shell's
# status is 128 and its number. (A shell starts background programs with SIGINT ignored, so the
# program is started as a terminal would start it.)
for signal in TERM:143 INT:130 HUP:129; do
    env --default-signal=INT "$APP" --print >"$OUT" 2>"$ERR" &
    APP_PID=$!
    WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
    kill -s "${signal%:*}" "$APP_PID"
    wait_for_exit 2>/dev/null # without the shell's note of the signal
    expect_eq "$EXIT_STATUS:$(wc -c <"$OUT")" "${signal#*:}:0" "status:bytes printed after SIG${signal%:*}"
done

# With no display at all and no runtime directory, where Qt tries Wayland first, TINTORA's own
# line is the only one: nothing from the libraries it tried.
for platform in "XDG_SESSION_TYPE=wayland" "QT_QPA_PLATFORM=wayland;xcb"; do
    run -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$platform" "$APP"
    expect_eq "$STATUS" "1" "exit status with no display, $platform"
    expect_eq "$(wc -l <"$ERR")" "1" "lines on standard error with no display, $platform"
    echo "   $(cat "$ERR")"
done
