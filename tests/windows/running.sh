#!/usr/bin/env bash
# The installer and the uninstaller, run silently (/S) while TINTORA runs: each ends at once with
# status 2 and one line on standard error saying why, and leaves every file as it was, so that
# neither a mix of two versions nor a program that nothing removes any more is left. Once
# TINTORA is closed, the same installer replaces it. Usage: running.sh SETUP_EXE
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"
SETUP=$1

files() {
    (cd "$INSTALLED" && find . -type f -printf '%p %s %T@\n' | sort)
}

expect_refused() { # what status
    expect_eq "$2" "2" "$1's exit status with TINTORA running"
    grep -q 'TINTORA запущена в C:\\users\\.*\\TINTORA: сначала закройте её.' "$DRIVER_WORK/err" ||
        fail "$1 did not say why: $(cat "$DRIVER_WORK/err")"
    [ "$(files)" = "$before" ] || fail "$1 changed the program's files"
    echo "ok: $1 left the program's files as they were"
}

before=$(files)
start_app

status=0
"$TINTORA_WINE" "$SETUP" /S 2>"$DRIVER_WORK/err" || status=$?
expect_refused "the installer" "$status"

# _?= runs the uninstaller in place, so that its status is the script's to see.
status=0
"$TINTORA_WINE" "$INSTALLED/uninstall.exe" /S "_?=$("$TINTORA_WINE" winepath -w "$INSTALLED")" \
    2>"$DRIVER_WORK/err" || status=$?
expect_refused "the uninstaller" "$status"
[ -n "$("$(dirname "$0")/installer.sh" listed DisplayName)" ] ||
    fail "no longer among the installed programs"

close_by_desktop
wait_for_exit
touch -d '1 hour ago' "$INSTALLED/uninstall.exe"
"$TINTORA_WINE" "$SETUP" /S || fail "the installer ended with status $? once TINTORA was closed"
[ -n "$(find "$INSTALLED/uninstall.exe" -newermt '1 minute ago')" ] ||
    fail "nothing was installed once TINTORA was closed"
echo "ok: installed once TINTORA was closed"
