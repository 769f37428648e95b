#!/usr/bin/env bash
# The command line on Windows, from the installed program: the console twin (tintora.com, what
# cmd and PowerShell run for "tintora") writes help, its version, conversions and refusals with
# the README's exit statuses, in UTF-8 to a pipe and every letter to a console; and tintora.exe
# itself writes to a redirect, as a script that starts it gets its output.
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"

help=$(run_app --help) || fail "--help ended with status $?"
grep -q -- "TINTORA_PICKER=x11|portal|windows|none" <<<"$help" || fail "--help: $help"
echo "ok: --help"
# Russian and English, help and refusals alike, in UTF-8 through a pipe (not in Windows' ANSI
# code page), with what the person gave quoted as given.
grep -q -- "Показать эту справку и выйти." <<<"$help" || fail "--help not in UTF-8: $help"
english=$(LANG=en_US.UTF-8 run_app --help)
grep -q -- "coral…" <<<"$english" || fail "English --help not in UTF-8: $english"
status=0
LANG=en_US.UTF-8 run_app --цвет >/dev/null 2>"$DRIVER_WORK/err" || status=$?
expect_eq "$status" "2" "exit status of an unknown option"
grep -q -- "'цвет'" "$DRIVER_WORK/err" || fail "unknown option not in UTF-8: $(cat "$DRIVER_WORK/err")"
echo "ok: help and refusals in UTF-8"

# In a console (Wine's, on a terminal of its own), every letter as it is, whatever the
# console's code page.
console=$(script -qec "'$TINTORA_WINE' '$INSTALLED/tintora.com' --help" /dev/null | tr -d '\r')
grep -q -- "Показать эту справку и выйти." <<<"$console" || fail "--help in a console: $console"
echo "ok: --help in a console"
expect_eq "$(run_app --version)" "TINTORA 1.0.0.1" "--version"
expect_eq "$(run_app --convert 'hsl(30 100% 50%)' --format hex)" "#FF8000" "--convert"

status=0
run_app --convert nope >/dev/null 2>"$DRIVER_WORK/err" || status=$?
expect_eq "$status" "2" "exit status of a colour that cannot be read"
grep -q "не цвет" "$DRIVER_WORK/err" || fail "no reason given: $(cat "$DRIVER_WORK/err")"

# Lines of standard input, the first after a byte-order mark as Notepad writes it, with
# Windows' line ends.
status=0
lines=$(printf '\xEF\xBB\xBFred\r\nnope\r\n#00ff00\r\n' |
    run_app --convert - 2>"$DRIVER_WORK/err") || status=$?
expect_eq "$(paste -s -d ' ' <<<"$lines")" "FF0000  00FF00" "lines converted"
expect_eq "$status" "2" "exit status with a line that cannot be read"

# A Ctrl+Z byte (0x1A) is a character like another, not the input's end: the lines after it are
# converted.
status=0
lines=$(printf 'red\r\n\x1A\r\nblue\r\n' | run_app --convert - 2>/dev/null) || status=$?
expect_eq "$(paste -s -d ' ' <<<"$lines")" "FF0000  0000FF" "lines around a Ctrl+Z"
expect_eq "$status" "2" "exit status with a Ctrl+Z line"

# Paths in messages as Windows writes them, and the system's reason in a sentence of its own.
recent_folder=$(dirname "$INSTALLED")/../tintora
mkdir -p "$recent_folder/recent-colours"
status=0
run_app --recent >/dev/null 2>"$DRIVER_WORK/err" || status=$?
rm -rf "$recent_folder"
expect_eq "$status" "1" "exit status of --recent with the list a folder"
message=$(tr -d '\r' <"$DRIVER_WORK/err")
[[ $message == *'\AppData\Local\tintora\recent-colours»: '*[!.]. ]] ||
    fail "the list's path is not Windows' own, or its sentence ends oddly: $message"
echo "ok: $message"

status=0
"$TINTORA_WINE" "$INSTALLED/tintora.exe" --convert coral >"$DRIVER_WORK/redirected" || status=$?
expect_eq "$status" "0" "tintora.exe's exit status"
expect_eq "$(tr -d '\r' <"$DRIVER_WORK/redirected")" "FF7F50" "tintora.exe's redirected output"
