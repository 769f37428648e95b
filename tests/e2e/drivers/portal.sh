# Shared by the tests that pick through the desktop portal: Debian's real portal service, with
# tests/tools/portal's backend in place of a compositor's picker, on a session bus the test has
# started. AS_PICKER runs a program on that bus as the person picking (empty: the test itself);
# PICK is the command that picks once and prints the code.
#
# prepare_portal makes the test's folders of portal descriptions; start_backend and
# start_portal start the two services; answer sets what the backend answers the next pick.

PORTAL=/usr/libexec/xdg-desktop-portal
PORTAL_FILES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/portal" && pwd)
PORTAL_WORK=
PORTAL_PID=
BACKEND_PID=
AS_PICKER=()

# Makes, in a folder of the test's own, PORTAL_WORK/portals with the test backend's description
# and PORTAL_WORK/no-portals with none.
prepare_portal() { # folder
    [ -x "$PORTAL" ] || fail "$PORTAL is missing: scripts/install-deps.sh installs it"
    PORTAL_WORK=$1
    mkdir "$PORTAL_WORK/portals" "$PORTAL_WORK/no-portals"
    cp "$PORTAL_FILES/tintoratest.portal" "$PORTAL_WORK/portals/"
}

# What the backend answers: "colour R G B" (0-1 each), "cancel", "nothing" or "error".
answer() { # words
    echo "$*" >"$PORTAL_WORK/answer"
}

has_owner() { # bus-name
    "${AS_PICKER[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
        grep -q 'boolean true'
}

wait_for_owner() { # bus-name
    for _ in $(seq 100); do
        has_owner "$1" && return 0
        sleep 0.1
    done
    fail "nothing took the bus name $1"
}

start_backend() { # program
    "${AS_PICKER[@]}" "$1" "$PORTAL_WORK/answer" &
    BACKEND_PID=$!
    wait_for_owner org.freedesktop.impl.portal.desktop.tintoratest
}

start_portal() { # folder-of-portal-descriptions
    "${AS_PICKER[@]}" env XDG_DESKTOP_PORTAL_DIR="$1" XDG_CURRENT_DESKTOP=tintoratest "$PORTAL" \
        >>"$PORTAL_WORK/portal.log" 2>&1 &
    PORTAL_PID=$!
    wait_for_owner org.freedesktop.portal.Desktop
}

stop_portal() {
    [ -n "$PORTAL_PID" ] || return 0
    kill "$PORTAL_PID" 2>/dev/null || true
    wait "$PORTAL_PID" 2>/dev/null || true
    PORTAL_PID=
}

stop_portal_services() {
    stop_portal
    [ -n "$BACKEND_PID" ] || return 0
    kill "$BACKEND_PID" 2>/dev/null || true
    wait "$BACKEND_PID" 2>/dev/null || true
    BACKEND_PID=
}

# Runs one pick with its output in PICKED, its error output in ERRORS, its status in STATUS.
pick() { # environment assignments for the pick
    STATUS=0
    "${AS_PICKER[@]}" env "$@" timeout 20 "${PICK[@]}" >"$PORTAL_WORK/out" \
        2>"$PORTAL_WORK/err" || STATUS=$?
    PICKED=$(cat "$PORTAL_WORK/out")
    ERRORS=$(cat "$PORTAL_WORK/err")
}
