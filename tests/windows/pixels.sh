#!/usr/bin/env bash
# TINTORA for Windows looks as the Linux build does: its main window under Wine at 96 DPI and at
# 192 (scale 2), next to the Linux build's at scales 1 and 2, pixel for pixel but for the
# letters, which Windows draws with its own font rasteriser.
# Usage: pixels.sh LINUX_TINTORA
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"
WINDOWS_APP=$APP
LINUX_APP=$1

# The window's letters, in window pixels: the channels' names, the three fields, "Web-цвет: #"
# and the code's field.
LETTERS=("10 35 17 47" "10 59 17 71" "11 84 17 96" "24 32 68 101" "112 114 178 126"
    "179 111 232 131")

# Starts the program, takes its main window into a picture without its letters, and closes it.
shoot() { # picture
    local area draws=()
    start_app
    expect_window_size 244 208 "$(basename "$APP") at scale $SCALE"
    snapshot
    for area in "${LETTERS[@]}"; do
        read -r left top right bottom <<<"$area"
        draws+=(-draw "rectangle $((left * SCALE)),$((top * SCALE)) \
$(((right + 1) * SCALE - 1)),$(((bottom + 1) * SCALE - 1))")
    done
    convert "$SHOT" -fill black "${draws[@]}" "$1"
    close_by_desktop
    wait_for_exit
}

for scale in 1 2; do
    set_display_scale "$scale"
    APP=$WINDOWS_APP
    shoot "$DRIVER_WORK/windows.png"
    APP=$LINUX_APP
    QT_SCALE_FACTOR=$scale shoot "$DRIVER_WORK/linux.png"
    differing=$(compare -metric AE "$DRIVER_WORK/windows.png" "$DRIVER_WORK/linux.png" null: 2>&1) ||
        true
    expect_eq "$differing" "0" "pixels that differ from the Linux build's at scale $scale"
done
