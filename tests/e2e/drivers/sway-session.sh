# The set-up of the sway driver (sway.sh): a private headless sway to run the program in, in the
# session every Wayland compositor's tests share (wayland-session.sh). Sourced by sway.sh before
# its verbs. The pointer comes from TINTORA_VIRTUAL_POINTER, in the environment CTest sets.
source "$(dirname "${BASH_SOURCE[0]}")/wayland-session.sh"

if ! command -v sway >/dev/null; then
    echo "SKIP: needs sway"
    exit 77
fi

install -m 755 "${TINTORA_VIRTUAL_POINTER:?}" "$WORK/virtual-pointer"
AS_USER+=(SWAYSOCK="$WORK/runtime/sway.sock")

# Starts sway with one 1280 x 1024 output, no bar, no X server and a clear pointer. A test that
# sets SECOND_OUTPUT, sway's settings of a second output (such as "position 1280 0 scale 2"),
# has HEADLESS-2 too, also 1280 x 1024.
start_sway() {
    local outputs=1
    cat >"$WORK/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x1024 position 0 0
seat seat0 xcursor_theme blank 24
xwayland disable
swaynag_command -
CONF
    if [ -n "${SECOND_OUTPUT:-}" ]; then
        outputs=2
        echo "output HEADLESS-2 resolution 1280x1024 $SECOND_OUTPUT" >>"$WORK/sway.conf"
    fi
    "${AS_USER[@]}" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=$outputs WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway --config "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    SESSION_PIDS+=($!)
    for _ in $(seq 100); do
        as_user swaymsg -t get_version >/dev/null 2>&1 && break
        kill -0 "${SESSION_PIDS[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    if ! as_user swaymsg -t get_version >/dev/null 2>&1; then
        echo "SKIP: sway does not run here:"
        tail -n 20 "$WORK/sway.log"
        exit 77
    fi
    use_wayland_socket
}

start_sway
