#!/usr/bin/env bash
# Picking through the desktop portal, against Debian's real portal service on a private session
# bus, with tests/portal's backend in place of a compositor's picker: a colour, a cancel and a
# failure each come back as the portal's Response; where the portal has no Screenshot interface,
# or no portal or no bus answers, one sentence says picking is not available.
# The pick takes the portal path on Qt's offscreen platform, where no screen can be read, and as
# an X11 program inside a Wayland session (XDG_SESSION_TYPE=wayland on the X display).
# Usage: portal.sh BACKEND PICK-COMMAND...
#   PICK-COMMAND picks once, prints the six-digit code and exits 0, prints nothing and exits 1 on
#   a cancel, and prints the reason to standard error and exits 1 where picking is not available.
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TINTORA_PRIVATE_BUS:-}" ]; then
    TINTORA_PRIVATE_BUS=1 exec dbus-run-session --config-file="$here/../portal/session.conf" \
        -- "$0" "$@"
fi
source "$here/lib.sh"
BACKEND=$1
shift
PICK=("$@")
PORTAL=/usr/libexec/xdg-desktop-portal
[ -x "$PORTAL" ] || fail "$PORTAL is missing: scripts/install-deps.sh installs it"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/portals" "$work/no-portals"
cp "$here/../portal/tintoratest.portal" "$work/portals/"
ANSWER=$work/answer
BACKEND_PID=
PORTAL_PID=
cleanup() {
    for pid in "$PORTAL_PID" "$BACKEND_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    stop_app
}
trap cleanup EXIT

has_owner() { # bus-name
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}
wait_for_owner() { # bus-name
    for _ in $(seq 100); do
        has_owner "$1" && return 0
        sleep 0.1
    done
    fail "nothing took the bus name $1"
}

start_portal() { # folder-of-backends
    XDG_DESKTOP_PORTAL_DIR=$1 XDG_CURRENT_DESKTOP=tintoratest "$PORTAL" \
        >"$work/portal.log" 2>&1 &
    PORTAL_PID=$!
    wait_for_owner org.freedesktop.portal.Desktop
}
stop_portal() {
    kill "$PORTAL_PID"
    wait "$PORTAL_PID" 2>/dev/null || true
    PORTAL_PID=
}

# Runs one pick with its output in PICKED, its error output in ERRORS, its status in STATUS.
pick() { # environment assignments for the pick
    STATUS=0
    env "$@" timeout 20 "${PICK[@]}" >"$work/out" 2>"$work/err" || STATUS=$?
    PICKED=$(cat "$work/out")
    ERRORS=$(cat "$work/err")
}
pick_offscreen() { # more environment assignments
    pick QT_QPA_PLATFORM=offscreen "$@"
}

expect_not_available() { # what
    expect_eq "$STATUS:$PICKED" "1:" "$1: exit status and output"
    [ "$(wc -l <"$work/err")" = 1 ] && [[ $ERRORS == "tintora: Взять цвет с экрана"* ]] ||
        fail "$1: expected one sentence on picking, got '$ERRORS'"
    echo "ok: $1 says '$ERRORS'"
}

"$BACKEND" "$ANSWER" &
BACKEND_PID=$!
wait_for_owner org.freedesktop.impl.portal.desktop.tintoratest
start_portal "$work/portals"

echo "colour 0.2 0.5 1" >"$ANSWER"
pick_offscreen
expect_eq "$STATUS:$PICKED" "0:3380FF" "a colour picked"

# Halves round up; values outside 0-1 clamp.
echo "colour 0.5 -0.25 1.5" >"$ANSWER"
pick_offscreen
expect_eq "$STATUS:$PICKED" "0:8000FF" "a colour rounded and clamped"

echo "cancel" >"$ANSWER"
pick_offscreen
expect_eq "$STATUS:$PICKED:$ERRORS" "1::" "a cancel"

echo "error" >"$ANSWER"
pick_offscreen
expect_not_available "the picker failing"

echo "nothing" >"$ANSWER"
pick_offscreen
expect_not_available "a success without a colour"

# An X11 program in a Wayland session cannot read other programs' windows: it asks the portal.
echo "colour 0.0 0.2 0.4" >"$ANSWER"
pick XDG_SESSION_TYPE=wayland
expect_eq "$STATUS:$PICKED" "0:003366" "on X11 inside a Wayland session"

stop_portal
start_portal "$work/no-portals"
pick_offscreen
expect_not_available "a portal without a Screenshot interface"

stop_portal
pick_offscreen
expect_not_available "no portal on the bus"

pick_offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
expect_not_available "no session bus"
