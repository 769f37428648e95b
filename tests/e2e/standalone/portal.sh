#!/usr/bin/env bash
# Picking through the desktop portal, against Debian's real portal service on a private session
# bus, with tests/tools/portal's backend in place of a compositor's picker: a colour, a cancel and a
# failure each come back as the portal's Response; where the portal has no Screenshot interface,
# or no portal or no bus answers, one sentence says picking is not available.
# TINTORA_PICKER=portal makes the pick take the portal path on the X display; =none gives the
# null back end's sentence that picking is turned off.
# Usage: portal.sh BACKEND PICK-COMMAND...
#   PICK-COMMAND picks once, prints the six-digit code and exits 0, prints nothing and exits 1 on
#   a cancel, and prints the reason to standard error and exits 1 where picking is not available.
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TINTORA_PRIVATE_BUS:-}" ]; then
    TINTORA_PRIVATE_BUS=1 exec dbus-run-session --config-file="$here/../../tools/portal/session.conf" \
        -- "$0" "$@"
fi
source "$here/../drivers/x11.sh"
source "$here/../drivers/portal.sh"
BACKEND=$1
shift
PICK=("$@")

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
prepare_portal "$work"
cleanup() {
    stop_portal_services
    rm -rf "$work"
    stop_app
}
trap cleanup EXIT

pick_portal() { # more environment assignments
    pick TINTORA_PICKER=portal "$@"
}

expect_not_available() { # what
    expect_eq "$STATUS:$PICKED" "1:" "$1: exit status and output"
    [ "$(wc -l <"$PORTAL_WORK/err")" = 1 ] && [[ $ERRORS == "tintora: Взять цвет с экрана"* ]] ||
        fail "$1: expected one sentence on picking, got '$ERRORS'"
    echo "ok: $1 says '$ERRORS'"
}

start_backend "$BACKEND"
start_portal "$work/portals"

answer colour 0.2 0.5 1
pick_portal
expect_eq "$STATUS:$PICKED" "0:3380FF" "a colour picked"

# Halves round up; values outside 0-1 clamp.
answer colour 0.5 -0.25 1.5
pick_portal
expect_eq "$STATUS:$PICKED" "0:8000FF" "a colour rounded and clamped"

answer cancel
pick_portal
expect_eq "$STATUS:$PICKED:$ERRORS" "1::" "a cancel"

answer error
pick_portal
expect_not_available "the picker failing"

answer nothing
pick_portal
expect_not_available "a success without a colour"

# Picking turned off, the null back end says so, and the portal is not asked.
answer colour 0.0 0.2 0.4
pick TINTORA_PICKER=none
expect_not_available "picking turned off"
[[ $ERRORS == *"TINTORA_PICKER=none"* ]] || fail "picking turned off, but not said so: '$ERRORS'"

stop_portal
start_portal "$work/no-portals"
pick_portal
expect_not_available "a portal without a Screenshot interface"

stop_portal
pick_portal
expect_not_available "no portal on the bus"

pick_portal DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
expect_not_available "no session bus"
