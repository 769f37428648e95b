#!/usr/bin/env bash
# Runs a program of the installed TINTORA for Windows under Wine: installed.sh tintora.com --help.
# With --folder, prints where the installer put TINTORA. TINTORA_WINE (the build's wine.sh) and
# WINEPREFIX come from CTest.
set -euo pipefail
found=("$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/TINTORA)
if [ "$1" = --folder ]; then
    echo "${found[0]}"
else
    exec "$TINTORA_WINE" "${found[0]}/$1" "${@:2}"
fi
