# The set-up of the GNOME driver (gnome.sh): a private headless GNOME Shell on Wayland to run the
# program in, in the session every Wayland compositor's tests share (wayland-session.sh). Sourced
# by gnome.sh before its verbs.
#
# The shell runs on the test's own session bus with a private system bus of its own beside it
# (it ends at once without one), its settings in a key file of the test's HOME, and the tests'
# extension (tests/tools/gnome/extension), which opens its Eval to the tests: windows, input and
# the clipboard are read and driven through it.
source "$(dirname "${BASH_SOURCE[0]}")/wayland-session.sh"

if ! command -v gnome-shell >/dev/null || ! /usr/bin/python3 -c 'import dbus' 2>/dev/null; then
    echo "SKIP: needs gnome-shell and python3-dbus"
    exit 77
fi

GNOME_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/gnome" && pwd)
install -m 755 "$GNOME_TOOLS/shellinput.py" "$WORK/shellinput.py"
EXTENSION="$WORK/home/.local/share/gnome-shell/extensions/tintora-test@tintora"
mkdir -p "$EXTENSION" "$WORK/home/.config/glib-2.0/settings"
cp "$GNOME_TOOLS"/extension/* "$EXTENSION/"
# No hot corner to open the overview, no animations to wait for, the clear pointer, no
# notification over the windows (the shell tells that the screen cannot lock), and windows placed
# in layout pixels whatever the scale.
cat >"$WORK/home/.config/glib-2.0/settings/keyfile" <<SETTINGS
[org/gnome/shell]
enabled-extensions=['tintora-test@tintora']
[org/gnome/desktop/interface]
enable-hot-corners=false
enable-animations=false
cursor-theme='blank'
cursor-size=24
[org/gnome/desktop/notifications]
show-banners=false
[org/gnome/mutter]
experimental-features=['scale-monitor-framebuffer']
SETTINGS
[ "$(id -u)" -ne 0 ] || chown -R "$TEST_USER:" "$WORK/home"
AS_USER+=(GSETTINGS_BACKEND=keyfile XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/runtime/system-bus")

# Runs JavaScript in the shell and prints what it gives, as JSON; fails where it cannot run.
shell_eval() { # code
    local reply
    reply=$(as_user dbus-send --session --print-reply=literal --dest=org.gnome.Shell \
        /org/gnome/Shell org.gnome.Shell.Eval "string:$1" 2>/dev/null) || return 1
    [ "$(head -n 1 <<<"$reply")" = "   boolean true" ] || return 1
    sed -n '2s/^   //p' <<<"$reply"
}

# Starts the shell on one 1600 x 1200 virtual monitor (mutter's smallest logical screen still
# allows scale 2 there), without Xwayland unless the test sets XWAYLAND=1, and waits for the
# tests' extension to answer and for the overview the shell starts in to be gone. With Xwayland,
# the test user's programs get its DISPLAY and XAUTHORITY.
start_gnome_shell() {
    start_session_bus
    "${AS_USER[@]}" dbus-daemon --nofork --config-file="$WORK/session.conf" \
        --address="unix:path=$WORK/runtime/system-bus" >"$WORK/system-bus.log" 2>&1 &
    SESSION_PIDS+=($!)
    local x11=(--no-x11)
    [ "${XWAYLAND:-}" != 1 ] || x11=()
    "${AS_USER[@]}" gnome-shell --headless --wayland "${x11[@]}" --virtual-monitor 1600x1200 \
        >"$WORK/gnome-shell.log" 2>&1 &
    SESSION_PIDS+=($!)
    local ready=
    for _ in $(seq 300); do
        if [ "$(shell_eval 'global.tintoraTest.settled()')" = '"settled"' ]; then
            ready=1
            break
        fi
        kill -0 "${SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$ready" ]; then
        echo "SKIP: GNOME Shell does not run here:"
        tail -n 20 "$WORK/gnome-shell.log"
        exit 77
    fi
    use_wayland_socket
    [ "${XWAYLAND:-}" = 1 ] || return 0
    local variable value
    for variable in DISPLAY XAUTHORITY; do
        value=$(shell_eval "imports.gi.GLib.getenv('$variable')" | jq -r .)
        [ "$value" != null ] || fail "the shell has no $variable for Xwayland"
        AS_USER+=("$variable=$value")
    done
}

start_gnome_shell
