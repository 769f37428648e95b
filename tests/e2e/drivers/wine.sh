# The Windows driver of the end-to-end tests: TINTORA for Windows as its installer installed it
# (tests/windows/install.sh), under Wine in the X session. Wine's windows are X11 windows, so the
# X11 driver's verbs serve; starting and running the program, its icon and the display scale are
# Windows' own. TINTORA_WINE (the build's wine.sh) and WINEPREFIX come from CTest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

if [ -z "${TINTORA_WINE:-}" ]; then
    echo "SKIP: needs TINTORA for Windows and its wine.sh"
    exit 77
fi
export WINEPREFIX

INSTALLED=$("$(dirname "${BASH_SOURCE[0]}")/../../windows/installed.sh" --folder)
[ -d "$INSTALLED" ] || fail "TINTORA is not installed in $WINEPREFIX"

# Wine's session, and the clipboard with it, ends a few seconds after its last program; a
# Windows session lasts as long as the person's. wineserver stays, and one idle program, as the
# desktop's shell would.
# None of them may hold the test's output open, which the test runner reads to its end. The idle
# program reads a pipe that nothing writes to until the test ends.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
mkfifo "$DRIVER_WORK/idle"
"$TINTORA_WINE" cmd.exe <"$DRIVER_WORK/idle" >/dev/null 2>&1 &
exec {IDLE}>"$DRIVER_WORK/idle"
end_wine_session() {
    stop_app
    # The prefix outlives the test: the next one, a pick over the pattern among them, starts at
    # 96 DPI whatever this one set.
    [ "${SCALE:-1}" = 1 ] || set_display_scale 1
    exec {IDLE}>&-
    /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
}
trap end_wine_session EXIT

# The About window's mail link goes, through Wine, to the desktop's mail program.
cp "$FAKE_BIN/xdg-open" "$FAKE_BIN/xdg-email"

# The program as the Start menu starts it, and as a console runs it: tintora.com.
APP=$DRIVER_WORK/tintora
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$TINTORA_WINE" "$INSTALLED/tintora.exe" >"$APP"
chmod +x "$APP"

# Runs the console twin with these arguments to its end and prints what it wrote on standard
# output, without the carriage returns of Windows' line ends; its exit status is the program's.
run_app() { # [arguments]
    local status=0
    "$TINTORA_WINE" "$INSTALLED/tintora.com" "$@" >"$DRIVER_WORK/run" || status=$?
    tr -d '\r' <"$DRIVER_WORK/run"
    return "$status"
}

# The recent colours start empty for each test, in Windows' own place for them.
rm -rf "$(dirname "$INSTALLED")/../tintora"

# Windows' display scale is its DPI, read as a program starts.
set_display_scale() { # scale
    "$TINTORA_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$(awk -v scale="$1" 'BEGIN { print int(96 * scale) }')" /f >/dev/null
    SCALE=$1
}
set_display_scale 1

# Wine gives the window its icon from the program's own (the .exe's), in its own sizes.
expect_program_window() {
    xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (' || fail "the main window has no icon"
}

# Windows has no modal state to tell the window manager: Qt disables the main window instead, so
# the About window is known as the main window's own one only.
expect_about_dialog() { # what
    expect_eq "$(xprop -id "$ABOUT_WID" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" \
        "$(printf '0x%x' "$WID")" "$1: About window transient for the main window"
}
