#!/usr/bin/env bash
# Start-up under Wine: tintora.exe against the floor, the minimal Qt program of bench/baseline.cpp
# cross-built for Windows in the same build, both run by the build's Wine (its wine.sh, with the
# same Qt and prefix) and timed by the Linux build's firstmap, in turn, under a private Xvfb
# without a window manager. Wine's windows are X11 windows: firstmap's first map of a top-level
# window that is not override-redirect is the program's own 244×208 window (Wine's own windows
# at start-up are 1×1 override-redirect ones, which it passes over), and the first drawing in it,
# seen through DAMAGE, its first frame. One wineserver, with Wine's services, runs for all the
# rounds, started before the warm-ups, so that a round starts the program, not Wine.
#   bench/wine.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR [ROUNDS]
set -euo pipefail
windows=$(cd "$1" && pwd)
firstmap=$(cd "$2" && pwd)/bench/firstmap
rounds=${3:-21}
wine=$windows/wine.sh
if [ ! -x "$wine" ]; then
    echo "bench/wine.sh: no $wine (the Windows build makes it with its tests)" >&2
    exit 2
fi
export WINEPREFIX=${WINEPREFIX:-$windows/wine-prefix}

source "$(dirname "$0")/privatex.sh"
source "$(dirname "$0")/startup.sh"
results=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$results"' EXIT

# The first start in a new prefix makes the prefix; the server is started after it, as its own.
"$wine" cmd /c exit >/dev/null 2>&1
wineserver -w
wineserver -p
"$firstmap" "$wine" "$windows/tintora.exe" >/dev/null 2>&1
"$firstmap" "$wine" "$windows/tintora-baseline.exe" >/dev/null 2>&1
for _ in $(seq "$rounds"); do
    "$firstmap" "$wine" "$windows/tintora.exe" 2>/dev/null >>"$results/tintora"
    "$firstmap" "$wine" "$windows/tintora-baseline.exe" 2>/dev/null >>"$results/baseline"
done

echo
echo "Start-up and memory under Wine, $rounds rounds each (median, min, max); ratio to the minimal"
echo "Qt program cross-built for Windows, under the same Wine"
startup_table "$results/tintora" "$results/baseline" "minimal Qt program, Wine"
