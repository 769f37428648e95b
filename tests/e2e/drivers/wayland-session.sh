# What every Wayland compositor's session of the end-to-end tests shares: a folder of the test's
# own, the throw-away user that runs the compositor, the program and every tool that talks to
# them when the caller is root (as CI is), a session bus of the test's own, and the desktop
# portal on it. Sourced by each compositor's session set-up (sway-session.sh, …), which starts
# its compositor and adds its PIDs to SESSION_PIDS.
#
# Programs come from the environment CTest sets: TINTORA (and TINTORA_KEEPER, where a test gives
# the clipboard keeper).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/portal.sh"
# What the test makes, the test user must be able to read.
umask 022

# Wayland clients share pictures through POSIX shared memory, which the test user creates in
# /dev/shm. A bare chroot has only its host's /dev, where that folder is root's: the test then
# goes on in a mount namespace of its own, with a /dev/shm for everyone. The test is started
# again there, as it was started: $0 and its arguments are those of the script sourcing this.
if [ "$(id -u)" -eq 0 ] && [ -z "${TINTORA_PRIVATE_SHM:-}" ] &&
    [ "$(stat -c %a /dev/shm)" != 1777 ]; then
    exec env TINTORA_PRIVATE_SHM=1 unshare --mount --propagation unchanged -- bash -c \
        'mount --make-rslave /dev && mount -t tmpfs -o mode=1777 tmpfs /dev/shm &&
         exec "$0" "$@"' "$0" "$@"
fi

TEST_USER=tintora-test
WORK=$(mktemp -d /tmp/tintora-wayland.XXXXXX)
chmod 755 "$WORK"
install -m 755 "${TINTORA:?}" "$WORK/tintora"
# Where a test gives the clipboard keeper (TINTORA_KEEPER), the program finds it where it lies
# in the build tree relative to the program: the program's copy goes in a folder of its own,
# still reached as $WORK/tintora, and the keeper's at the same place relative to it.
if [ -n "${TINTORA_KEEPER:-}" ]; then
    mkdir -m 755 "$WORK/bin"
    mv "$WORK/tintora" "$WORK/bin/tintora"
    ln -s bin/tintora "$WORK/tintora"
    install -D -m 755 "$TINTORA_KEEPER" \
        "$WORK/bin/$(realpath --relative-to="$(dirname "$TINTORA")" "$TINTORA_KEEPER")"
fi
mkdir -m 755 "$WORK/home"
mkdir -m 700 "$WORK/runtime"
# Recent colours of the test's own, starting empty, where the test user can write them.
mkdir -m 700 "$WORK/state"
# The compositor and what runs beside it for the whole session, ended last.
SESSION_PIDS=()
BUS_PID=

AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
    # Tests running side by side may both be the first: one makes the user, under a lock.
    flock /tmp/tintora-test-user.lock sh -c "id $TEST_USER >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            $TEST_USER"
    chown "$TEST_USER:" "$WORK/home" "$WORK/runtime" "$WORK/state"
    AS_USER=(setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups --)
fi
AS_USER+=(env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME
    -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
    XDG_STATE_HOME="$WORK/state" XCURSOR_PATH="$WORK/icons" XCURSOR_THEME=blank XCURSOR_SIZE=24)

# The sanitizer build names its leak suppressions by a path the test user may not read; a copy
# takes those of Qt's Wayland platform too. Mesa's driver, which Qt's Wayland platform loads
# through EGL, is unloaded before the leak check, and what it still held would look lost with
# no stack to tell where from: the program keeps it loaded (SANITIZER_ENV, its environment).
SANITIZER_ENV=()
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
    cat "${BASH_REMATCH[1]}" "$(dirname "${BASH_SOURCE[0]}")/../../tools/wayland/lsan.supp" \
        >"$WORK/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$WORK/lsan.supp}
    SANITIZER_ENV=(LD_PRELOAD="/usr/lib/$(gcc -dumpmachine)/dri/swrast_dri.so"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi

as_user() {
    "${AS_USER[@]}" "$@"
}

# Ends what the session started, the driver's own first (stop_driver, from the compositor's
# driver, told the test's exit status).
stop_session() {
    local status=$?
    ! declare -F stop_driver >/dev/null || stop_driver "$status"
    stop_portal_services
    local pid
    for pid in $BUS_PID "${SESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK" "${FAKE_BIN:-}"
}

# The stand-in URL opener of common.sh, where the test user can run it and note the URLs.
user_url_opener() {
    fake_url_opener
    chmod 755 "$FAKE_BIN"
    [ "$(id -u)" -ne 0 ] || chown "$TEST_USER:" "$OPENED"
}

# A compositor draws the pointer into its screenshots: this theme's pointers are all clear.
make_blank_cursor_theme() {
    mkdir -p "$WORK/icons/blank/cursors"
    convert -size 24x24 xc:none "PNG32:$WORK/icons/blank.png"
    echo "24 0 0 $WORK/icons/blank.png" >"$WORK/icons/blank.cfg"
    xcursorgen "$WORK/icons/blank.cfg" "$WORK/icons/blank/cursors/default"
    local name
    for name in left_ptr arrow top_left_arrow text xterm ibeam pointer hand1 hand2 \
        pointing_hand grab grabbing openhand closedhand move fleur all-scroll size_all; do
        ln -s default "$WORK/icons/blank/cursors/$name"
    done
}

# Starts the session bus of the test's own, for the programs started from now on; once only.
start_session_bus() {
    [ -z "$BUS_PID" ] || return 0
    install -m 644 "$PORTAL_FILES/session.conf" "$WORK/session.conf"
    "${AS_USER[@]}" dbus-daemon --nofork --config-file="$WORK/session.conf" \
        --address="unix:path=$WORK/runtime/bus" >"$WORK/bus.log" 2>&1 &
    BUS_PID=$!
    AS_USER+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/runtime/bus")
    AS_PICKER=("${AS_USER[@]}")
    wait_for_owner org.freedesktop.DBus
}

# Puts the desktop portal's service and the test backend (given) on the session bus, for the
# programs started from now on.
start_portal_session() { # backend
    start_session_bus
    install -m 755 "$1" "$WORK/portalbackend"
    mkdir "$WORK/portal"
    prepare_portal "$WORK/portal"
    start_backend "$WORK/portalbackend"
    start_portal "$WORK/portal/portals"
}

# Adds the compositor's socket, once it has made one, to what the test user's programs see.
use_wayland_socket() {
    local socket
    for socket in "$WORK/runtime"/wayland-*; do
        if [ -S "$socket" ]; then
            AS_USER+=(WAYLAND_DISPLAY="${socket##*/}")
            return 0
        fi
    done
    return 1
}

trap stop_session EXIT
make_blank_cursor_theme
user_url_opener
