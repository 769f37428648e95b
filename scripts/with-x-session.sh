#!/usr/bin/env bash
# Runs a command inside a private X session: Xvfb and the openbox window manager, both
# stopped again when the command ends. The command's exit status is returned.
set -euo pipefail

work=$(mktemp -d)
unset WAYLAND_DISPLAY

# -noreset: the server must survive the moments between two test programs. Xvfb takes the first
# display whose sockets are all free, the abstract one too, which another root's server may
# hold, and writes its number to descriptor 3 once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
xvfb=$!
openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

source "$(dirname "$0")/start-window-manager.sh"

"$@"
