#!/usr/bin/env bash
# The program as assistive technology sees it, over AT-SPI on a private session bus.
source "$(dirname "$0")/../drivers/x11.sh"

dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$APP" "$OPENED" 2>&1 |
    grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' -e '^QStandardPaths'
