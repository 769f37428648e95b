#!/usr/bin/env bash
# The installer and the uninstaller, run silently (/S) while TINTORA runs: each ends at once with
# status 2 and one line on standard error saying why, and leaves every file as it was, so that
# neither a mix of two versions nor a program that nothing removes any more is left. Once
# TINTORA is closed, the same installer replaces it. Interactively, the installer, in Russian
# here, asks to close TINTORA, closes it when told to, installs, and starts it again at its end.
# Usage: running.sh SETUP_EXE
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

# Interactively, the installer asks, and told to, closes TINTORA as a close of its window does,
# installs, and at its end starts TINTORA, as its last page offers (Enter takes each default).
touch -d '1 hour ago' "$INSTALLED/uninstall.exe"
"$TINTORA_WINE" "$SETUP" &
setup_pid=$!
setup_window=$(wait_for_window '^Установка TINTORA' 1) || fail "the installer did not appear"
xdotool windowactivate "$setup_window"
sleep 0.5
key Return
# The question takes the keyboard as it opens.
sleep 2
key Return
wait_for_exit
echo "ok: TINTORA closed when the installer was told to"
for _ in $(seq 100); do
    [ -n "$(find "$INSTALLED/uninstall.exe" -newermt '1 minute ago')" ] && break
    sleep 0.1
done
[ -n "$(find "$INSTALLED/uninstall.exe" -newermt '1 minute ago')" ] ||
    fail "nothing was installed once TINTORA was closed"
# The last page: its default button finishes, with "Run TINTORA" ticked.
sleep 2
key Return
wait "$setup_pid" || fail "the installer ended with status $?"
WID=$(wait_for_window '^TINTORA$') || fail "TINTORA was not started at the installer's end"
echo "ok: TINTORA started at the installer's end"
close_by_desktop
sleep 1
touch -d '1 hour ago' "$INSTALLED/uninstall.exe"
"$TINTORA_WINE" "$SETUP" /S || fail "the installer ended with status $? once TINTORA was closed"
[ -n "$(find "$INSTALLED/uninstall.exe" -newermt '1 minute ago')" ] ||
    fail "nothing was installed silently once TINTORA was closed"
echo "ok: installed silently once TINTORA was closed"
