# Shared by the end-to-end tests under Wayland: the real program in a private headless sway,
# driven as a person would, with a virtual keyboard (wtype) and a virtual pointer
# (tests/wayland), and the desktop portal's service for picking (portallib.sh). Source it with
# the program, the virtual pointer and the desktop id.
#
# sway refuses to run as root, so a root caller (as CI is) runs sway, the program and every
# tool that talks to them as a throw-away user. They see copies of the program and the pointer
# in a folder of the test's own, and a runtime folder of their own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/portallib.sh"
# What the test makes, the test user must be able to read.
umask 022

if ! command -v sway >/dev/null; then
    echo "SKIP: needs sway"
    exit 77
fi

# Wayland clients share pictures through POSIX shared memory, which the test user creates in
# /dev/shm. A bare chroot has only its host's /dev, where that folder is root's: the test then
# goes on in a mount namespace of its own, with a /dev/shm for everyone.
if [ "$(id -u)" -eq 0 ] && [ -z "${TINTORA_PRIVATE_SHM:-}" ] &&
    [ "$(stat -c %a /dev/shm)" != 1777 ]; then
    exec env TINTORA_PRIVATE_SHM=1 unshare --mount --propagation unchanged -- bash -c \
        'mount --make-rslave /dev && mount -t tmpfs -o mode=1777 tmpfs /dev/shm &&
         exec "$0" "$@"' "$0" "$@"
fi

APP_ID=$3
TEST_USER=tintora-test
WORK=$(mktemp -d /tmp/tintora-sway.XXXXXX)
chmod 755 "$WORK"
install -m 755 "$1" "$WORK/tintora"
install -m 755 "$2" "$WORK/virtual-pointer"
mkdir -m 755 "$WORK/home"
mkdir -m 700 "$WORK/runtime"
SHOT="$WORK/home/shot.png"
SWAY_PID=
APP_PID=
CLIPBOARD_PID=
POINTER_DEVICE_PID=
BUS_PID=
X=0
Y=0
WIDTH=0
HEIGHT=0

AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
    id "$TEST_USER" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$TEST_USER" || id "$TEST_USER" >/dev/null
    chown "$TEST_USER:" "$WORK/home" "$WORK/runtime"
    AS_USER=(setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups --)
fi
AS_USER+=(env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME
    -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
    SWAYSOCK="$WORK/runtime/sway.sock" XCURSOR_PATH="$WORK/icons" XCURSOR_THEME=blank
    XCURSOR_SIZE=24)

# The sanitizer build names its leak suppressions by a path the test user may not read; a copy
# takes those of Qt's Wayland platform too.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
    cat "${BASH_REMATCH[1]}" "$(dirname "${BASH_SOURCE[0]}")/../wayland/lsan.supp" >"$WORK/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$WORK/lsan.supp}
fi

as_user() {
    "${AS_USER[@]}" "$@"
}

# On failure, shows what the program printed besides its Wayland log.
stop_session() {
    if [ $? -ne 0 ] && [ -f "$WORK/app.log" ]; then
        echo "The program's messages:"
        grep -v '^\[' "$WORK/app.log" | tail -n 40 || true
    fi
    stop_pointer
    stop_portal_services
    local pid
    for pid in $CLIPBOARD_PID $APP_PID $BUS_PID $SWAY_PID; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK" "${FAKE_BIN:-}"
}
trap stop_session EXIT

# The stand-in URL opener of checks.sh, where the test user can run it and note the URLs.
user_url_opener() {
    fake_url_opener
    chmod 755 "$FAKE_BIN"
    : >"$OPENED"
    [ "$(id -u)" -ne 0 ] || chown "$TEST_USER:" "$OPENED"
}

# The URLs opened so far, on one line.
opened_urls() {
    paste -s -d ' ' "$OPENED"
}

# Waits up to 5 s for so many URLs to be opened.
wait_for_urls() { # count
    for _ in $(seq 50); do
        [ "$(wc -l <"$OPENED")" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Headless sway draws the pointer into its screenshots: this theme's pointers are all clear.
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

# Starts sway with one 1280 x 1024 output, no bar, no X server and a clear pointer.
start_sway() {
    make_blank_cursor_theme
    cat >"$WORK/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x1024
seat seat0 xcursor_theme blank 24
xwayland disable
swaynag_command -
EOF
    "${AS_USER[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    SWAY_PID=$!
    for _ in $(seq 100); do
        as_user swaymsg -t get_version >/dev/null 2>&1 && break
        kill -0 "$SWAY_PID" 2>/dev/null || break
        sleep 0.1
    done
    if ! as_user swaymsg -t get_version >/dev/null 2>&1; then
        echo "SKIP: sway does not run here:"
        tail -n 20 "$WORK/sway.log"
        exit 77
    fi
    local socket
    for socket in "$WORK/runtime"/wayland-*; do
        if [ -S "$socket" ]; then
            AS_USER+=(WAYLAND_DISPLAY="${socket##*/}")
        fi
    done
}

# Starts a session bus of the session's own, with the desktop portal's service and the test
# backend (given) on it, for the programs started from now on; answer says what the backend
# answers.
start_portal_session() { # backend
    install -m 755 "$1" "$WORK/portalbackend"
    install -m 644 "$PORTAL_FILES/session.conf" "$WORK/session.conf"
    "${AS_USER[@]}" dbus-daemon --nofork --config-file="$WORK/session.conf" \
        --address="unix:path=$WORK/runtime/bus" >"$WORK/bus.log" 2>&1 &
    BUS_PID=$!
    AS_USER+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/runtime/bus")
    AS_PICKER=("${AS_USER[@]}")
    mkdir "$WORK/portal"
    prepare_portal "$WORK/portal"
    wait_for_owner org.freedesktop.DBus
    start_backend "$WORK/portalbackend"
    start_portal "$WORK/portal/portals"
}

# Starts the program with any arguments given, logging its Wayland requests, and waits for its
# main window; sets X, Y, WIDTH and HEIGHT.
start_app() {
    "${AS_USER[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$WORK/tintora" "$@" \
        2>"$WORK/app.log" &
    APP_PID=$!
    wait_for_window '^TINTORA$' >/dev/null || fail "the main window did not appear"
    read_position
}

# Whether the program asked for this in its Wayland log, e.g. 'xdg_toplevel@[0-9]*\.move('.
requested() { # pattern
    grep -q -- "-> $1" "$WORK/app.log"
}

# How often it asked for it.
requests() { # pattern
    grep -c -- "-> $1" "$WORK/app.log" || true
}

# Waits up to 5 s for it to ask for it more often than so many times.
wait_for_request() { # pattern times
    for _ in $(seq 50); do
        [ "$(requests "$1")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# "x y width height" of the first window whose title matches, in layout pixels.
window_geometry() { # title-pattern
    as_user swaymsg -t get_tree | jq -r --arg title "$1" \
        'first(.. | objects | select(.shell? and (.name // "" | test($title))))
         | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

window_count() { # jq condition on a window, e.g. '.app_id == "x"'
    as_user swaymsg -t get_tree | jq "[.. | objects | select(.shell?) | select($1)] | length"
}

focused_window_title() {
    as_user swaymsg -t get_tree | jq -r 'first(.. | objects | select(.shell? and .focused)).name'
}

# Prints the geometry of the window whose title matches, after waiting up to 10 s for it.
wait_for_window() { # title-pattern
    local geometry
    for _ in $(seq 100); do
        geometry=$(window_geometry "$1")
        if [ -n "$geometry" ]; then
            sleep 0.3
            echo "$geometry"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

wait_for_no_window() { # title-pattern
    for _ in $(seq 50); do
        [ -z "$(window_geometry "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}

read_position() {
    read -r X Y WIDTH HEIGHT <<<"$(window_geometry '^TINTORA$')"
}

# Starts the virtual pointer, a device that stays until stop_pointer; its absolute positions
# are in the layout's logical pixels.
start_pointer() {
    local size
    size=$(as_user swaymsg -t get_outputs | jq -r '.[0].rect | "\(.width) \(.height)"')
    # shellcheck disable=SC2086 # the two numbers of the size
    coproc POINTER { exec "${AS_USER[@]}" "$WORK/virtual-pointer" $size 2>>"$WORK/pointer.log"; }
    # Kept apart: bash forgets a coprocess's variables when it ends.
    POINTER_DEVICE_PID=$POINTER_PID
    POINTER_IN=${POINTER[1]}
    POINTER_OUT=${POINTER[0]}
}

stop_pointer() {
    [ -n "$POINTER_DEVICE_PID" ] || return 0
    { exec {POINTER_IN}>&-; } 2>/dev/null || true
    wait "$POINTER_DEVICE_PID" 2>/dev/null || true
    POINTER_DEVICE_PID=
}

pointer() { # command
    local reply=
    { echo "$*" >&"$POINTER_IN" && read -r -t 10 reply <&"$POINTER_OUT"; } 2>/dev/null || true
    [ "$reply" = ok ] || fail "the virtual pointer did not do '$*': $(cat "$WORK/pointer.log")"
}

# Moves the pointer to a point of the main window, in its own pixels.
point_at() {
    pointer move $((X + $1)) $((Y + $2))
    sleep 0.05
}

click_at() {
    point_at "$1" "$2"
    pointer press
    pointer release
    sleep 0.1
}

# Drags from a point of the layout by dx,dy. The program hands the drag to the compositor on
# the first motion, a single pixel, and the compositor moves the window from there on.
drag() { # x y dx dy [button]
    local moves button=${5:-left}
    moves=$(requests 'xdg_toplevel@[0-9]*\.move(')
    pointer move "$1" "$2"
    pointer press "$button"
    pointer by 1 1
    wait_for_request 'xdg_toplevel@[0-9]*\.move(' "$moves" || fail "no move was asked for"
    sleep 0.1
    pointer by $(($3 - 1)) $(($4 - 1))
    sleep 0.2
    pointer release "$button"
    sleep 0.3
}

# Types with a new virtual keyboard: its first key could be lost without the pause before it.
keyboard() { # wtype arguments
    as_user wtype -s 300 "$@"
    sleep 0.2
}

clipboard() {
    as_user timeout 5 wl-paste --no-newline 2>/dev/null || true
}

# Offers a text on the clipboard, as another program would, until clear_clipboard.
offer_clipboard() { # text
    "${AS_USER[@]}" wl-copy --foreground "$1" &
    CLIPBOARD_PID=$!
    for _ in $(seq 50); do
        [ "$(clipboard)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the clipboard did not take '$1'"
}

clear_clipboard() {
    if [ -n "$CLIPBOARD_PID" ]; then
        kill "$CLIPBOARD_PID" 2>/dev/null || true
        wait "$CLIPBOARD_PID" 2>/dev/null || true
        CLIPBOARD_PID=
    fi
    as_user wl-copy --clear
}

# Clicks a field at a point of the main window, copies it and prints what the clipboard then
# holds.
copy_field() { # x y
    clear_clipboard
    click_at "$1" "$2"
    keyboard -M ctrl c -m ctrl
    local text=
    for _ in $(seq 30); do
        text=$(clipboard)
        [ -n "$text" ] && break
        sleep 0.1
    done
    echo "$text"
}

copy_code() {
    copy_field 200 121
}

# Takes a screenshot of the main window into SHOT, at the output's scale.
snapshot() {
    as_user grim -g "$X,$Y ${WIDTH}x$HEIGHT" "$SHOT"
}

shot_pixel() {
    file_pixel "$SHOT" "$1" "$2"
}

pixel_at() {
    snapshot
    shot_pixel "$1" "$2"
}
