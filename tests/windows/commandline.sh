#!/usr/bin/env bash
# The command line on Windows, from the installed program: the console twin (tintora.com, what
# cmd and PowerShell run for "tintora") writes help, its version, conversions and refusals with
# the README's exit statuses; and tintora.exe itself writes to a redirect, as a script that
# starts it gets its output.
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"

help=$(run_app --help) || fail "--help ended with status $?"
grep -q -- "TINTORA_PICKER=x11|portal|windows|none" <<<"$help" || fail "--help: $help"
echo "ok: --help"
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

status=0
"$TINTORA_WINE" "$INSTALLED/tintora.exe" --convert coral >"$DRIVER_WORK/redirected" || status=$?
expect_eq "$status" "0" "tintora.exe's exit status"
expect_eq "$(tr -d '\r' <"$DRIVER_WORK/redirected")" "FF7F50" "tintora.exe's redirected output"
