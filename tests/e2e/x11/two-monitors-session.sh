#!/usr/bin/env bash
# Runs a command in a private X session with two monitors side by side, DUMMY0 on the left and
# DUMMY1 on its right, each 1024 x 768, and the openbox window manager: Xorg with its dummy video
# driver, whose RandR outputs Qt sees as screens, as it does a laptop's and an external monitor's.
# Xvfb has only one output. The command's exit status is returned.
set -euo pipefail

for tool in Xorg xrandr openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: needs $tool"; exit 77; }
done
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
    { echo "SKIP: needs Xorg's dummy video driver"; exit 77; }

work=$(mktemp -d)
xorg=
openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xorg" ] && kill "$xorg" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The virtual screen holds both monitors; the dummy driver's first output shows its left half.
cat >"$work/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2048 768
    EndSubSection
EndSection
CONF

# -noreset: the server must survive the moments between two test programs. Xorg writes the
# display number it took to descriptor 3 once it is ready.
Xorg -displayfd 3 -config "$work/xorg.conf" -logfile "$work/xorg.log" -noreset -nolisten tcp \
    3>"$work/display" >/dev/null 2>&1 &
xorg=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xorg did not start" >&2; tail "$work/xorg.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

xrandr --output DUMMY0 --mode 1024x768 --pos 0x0 --primary
xrandr --addmode DUMMY1 1024x768
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0

source "$(dirname "$0")/../../../scripts/start-window-manager.sh"

"$@"
