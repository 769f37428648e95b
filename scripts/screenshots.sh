#!/usr/bin/env bash
# Takes the README's screenshots in a private X session: the main window at display scales 1,
# 1.25, 1.5 and 2 (docs/screenshots/tintora-SCALE.png) and the About window at 1 and 2
# (docs/screenshots/tintora-about-SCALE.png).
# Usage: scripts/screenshots.sh [BUILD_DIR]    (by default build/, as `make build` leaves it)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build}/src/tintora")
if [ ! -x "$program" ]; then
    echo "$0: no program at $program; build it first (make build)" >&2
    exit 2
fi
if [ -z "${TINTORA_SCREENSHOT_SESSION:-}" ]; then
    TINTORA_SCREENSHOT_SESSION=1 exec "$root/scripts/with-x-session.sh" "$0" "$@"
fi

# The window as it is in Russian, whatever language this machine speaks.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
export TINTORA=$program
export TINTORA_IMAGECHECK
TINTORA_IMAGECHECK=$(realpath -m "${1:-$root/build}/tests/tools/imagecheck/imagecheck")
source "$root/tests/e2e/drivers/x11.sh"
out=$root/docs/screenshots
mkdir -p "$out"

keep() { # name: the last snapshot, without the time stamps that would change on every run
    convert "$SHOT" -strip "$out/$1.png"
    echo "$out/$1.png"
}

for scale in 1 1.25 1.5 2; do
    set_display_scale "$scale"
    start_app
    xdotool mousemove 0 0
    # An ochre in the three fields, then round the tab order back to the first field.
    xdotool type --delay 40 $'204\t119\t34'
    for _ in 1 2 3 4 5; do
        xdotool key Tab
    done
    sleep 0.3
    snapshot
    keep "tintora-$scale"

    if [ "$scale" = 1 ] || [ "$scale" = 2 ]; then
        click_at 206 11
        xdotool mousemove 0 0
        wait_for_about
        X=$ABOUT_X Y=$ABOUT_Y WIDTH=$ABOUT_WIDTH HEIGHT=$ABOUT_HEIGHT snapshot
        keep "tintora-about-$scale"
    fi
    kill "$APP_PID"
    wait_for_exit
done
