#!/usr/bin/env bash
# Under a headless Wayland compositor the program shows its window and prints no warning.
set -euo pipefail
app=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
socket=tintora-test-$$

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "FAIL: weston did not start"; cat "$runtime/weston.log"; exit 1; }

# WAYLAND_DEBUG logs every request; everything else on stderr is a warning.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$app" 2>"$runtime/app.log" &
app_pid=$!
sleep 3
kill -0 "$app_pid" || { echo "FAIL: the program ended"; cat "$runtime/app.log"; exit 1; }

grep -q "xdg_toplevel@[0-9]*.set_title(\"TINTORA\")" "$runtime/app.log" ||
    { echo "FAIL: no toplevel window titled TINTORA"; exit 1; }
grep -q "wl_surface@[0-9]*.attach(wl_buffer@" "$runtime/app.log" ||
    { echo "FAIL: the window was never drawn"; exit 1; }
echo "ok: a TINTORA toplevel was created and drawn"

warnings=$(grep -v '^\[' "$runtime/app.log" || true)
[ -z "$warnings" ] || { echo "FAIL: warnings printed:"; echo "$warnings"; exit 1; }
echo "ok: no warnings"
