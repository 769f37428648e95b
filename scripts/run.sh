#!/usr/bin/env bash
# Starts the TINTORA built in BUILD_DIR (make run). Where no display is set, it says what works
# instead, each command on a line of its own, indented, and stops.
# Usage: scripts/run.sh BUILD_DIR
set -euo pipefail
program=$1/src/tintora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat <<HINT
No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): TINTORA's window needs one. From
another machine, log in with ssh -X to see it there. Its command line needs none:
    $program --convert 'hsl(30 100% 50%)' --format rgb
    $program --help
HINT
    exit 1
fi
exec "$program"
