#!/usr/bin/env bash
# TINTORA for Windows looks as the Linux build does: its main window under Wine at 96, 120, 144
# and 192 DPI, next to the Linux build's at scales 1, 1.25, 1.5 and 2, pixel for pixel but for
# the letters, which Windows draws with its own font rasteriser.
# Usage: pixels.sh LINUX_TINTORA
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/wine.sh"
WINDOWS_APP=$APP
LINUX_APP=$1

# The window's letters, in window pixels: the channels' names, the three fields, "Web-цвет: #"
# and the code's field.
LETTERS=("10 35 17 47" "10 59 17 71" "11 84 17 96" "24 32 68 101" "112 114 178 126"
    "179 111 232 131")

# A length in window pixels at SCALE, in screen pixels: rounded down, or up with "up".
scaled() { # length [up]
    awk -v n="$1" -v scale="$SCALE" -v up="${2:-}" \
        'BEGIN { s = n * scale; r = int(s); if (up != "" && r < s) r++; print r }'
}

# Starts the program, takes its main window into a picture without its letters, and closes it.
shoot() { # picture
    local area draws=()
    start_app
    expect_eq "${WIDTH}x$HEIGHT" "$(scaled 244)x$(scaled 208)" \
        "$(basename "$APP")'s size at scale $SCALE"
    snapshot
    for area in "${LETTERS[@]}"; do
        read -r left top right bottom <<<"$area"
        draws+=(-draw "rectangle $(scaled "$left"),$(scaled "$top") \
$(($(scaled $((right + 1)) up) - 1)),$(($(scaled $((bottom + 1)) up) - 1))")
    done
    convert "$SHOT" -fill black "${draws[@]}" "$1"
    close_by_desktop
    wait_for_exit
}

for scale in 1 1.25 1.5 2; do
    set_display_scale "$scale"
    APP=$WINDOWS_APP
    shoot "$DRIVER_WORK/windows.png"
    APP=$LINUX_APP
    QT_SCALE_FACTOR=$scale shoot "$DRIVER_WORK/linux.png"
    differing=$(compare -metric AE "$DRIVER_WORK/windows.png" "$DRIVER_WORK/linux.png" null: 2>&1) ||
        true
    expect_eq "$differing" "0" "pixels that differ from the Linux build's at scale $scale"
done
