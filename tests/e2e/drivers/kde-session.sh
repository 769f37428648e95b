# The set-up of the KDE driver (kde.sh): a private headless KWin to run the program in, on the
# session bus of the test's own, in the session every Wayland compositor's tests share
# (wayland-session.sh). Sourced by kde.sh before its verbs. The pointer and keyboard come from
# TINTORA_FAKE_INPUT, in the environment CTest sets.
source "$(dirname "${BASH_SOURCE[0]}")/wayland-session.sh"

if ! command -v kwin_wayland >/dev/null || [ -z "${TINTORA_FAKE_INPUT:-}" ]; then
    echo "SKIP: needs kwin_wayland and the fake input client (plasma-wayland-protocols)"
    exit 77
fi

install -m 755 "$TINTORA_FAKE_INPUT" "$WORK/fake-input"
# The packaged binary carries a file capability (cap_sys_resource) that a container may not
# grant; a plain copy runs without it.
install -m 755 "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
# No animations, and a clear pointer.
mkdir -p "$WORK/home/.config"
printf '[KDE]\nAnimationDurationFactor=0\n' >"$WORK/home/.config/kdeglobals"
printf '[Mouse]\ncursorTheme=blank\ncursorSize=24\n' >"$WORK/home/.config/kwinrc"
[ "$(id -u)" -ne 0 ] || chown -R "$TEST_USER:" "$WORK/home/.config"
KWIN_PID=

# Starts KWin with one 1280 x 1024 output and no lock screen, with these further arguments,
# offering its fake input and screenshots to every client.
start_kwin() { # [arguments]
    "${AS_USER[@]}" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        "$WORK/kwin_wayland" --virtual --width 1280 --height 1024 --no-lockscreen \
        --socket wayland-kwin "$@" >"$WORK/kwin.log" 2>&1 &
    KWIN_PID=$!
    SESSION_PIDS+=($KWIN_PID)
    for _ in $(seq 100); do
        [ -S "$WORK/runtime/wayland-kwin" ] && has_owner org.kde.KWin && return 0
        kill -0 "$KWIN_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "SKIP: KWin does not run here:"
    tail -n 20 "$WORK/kwin.log"
    exit 77
}

# Ends KWin and waits for its socket and bus name to go.
stop_kwin() {
    kill "$KWIN_PID" 2>/dev/null || true
    wait "$KWIN_PID" 2>/dev/null || true
    for _ in $(seq 50); do
        has_owner org.kde.KWin || [ -S "$WORK/runtime/wayland-kwin" ] || return 0
        sleep 0.1
    done
    fail "KWin did not end"
}

# Xwayland's display, for the test user's X11 programs: KWin starts Xwayland itself, with the
# display on its command line (and no key to it).
use_xwayland() {
    local arguments=
    for _ in $(seq 100); do
        arguments=$(pgrep -a -P "$KWIN_PID" Xwayland) && break
        sleep 0.1
    done
    if [ -z "$arguments" ]; then
        echo "SKIP: KWin started no Xwayland here"
        exit 77
    fi
    AS_USER+=("DISPLAY=$(grep -o ' :[0-9]*' <<<"$arguments" | tr -d ' ')")
}

start_session_bus
# With Xwayland where the test sets XWAYLAND=1.
start_kwin ${XWAYLAND:+--xwayland}
use_wayland_socket
[ "${XWAYLAND:-}" != 1 ] || use_xwayland
# The person picking is on KWin's display too, which came after the bus.
AS_PICKER=("${AS_USER[@]}")
