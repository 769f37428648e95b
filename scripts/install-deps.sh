#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing TINTORA need; only the
# missing ones, after one package-list update.
set -euo pipefail

packages=(
    # build
    build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    # the window font: DejaVu Sans Condensed, 8 pt, 13 px text height at 96 DPI
    fonts-dejavu-core fonts-dejavu-extra
    # end-to-end tests: a real X server with a window manager, driven like a person
    xvfb openbox xdotool xclip imagemagick x11-utils
    # the same under Wayland: a headless compositor and Qt's Wayland platform
    weston qt6-wayland
    # the Windows version record, compiled and checked on Linux
    binutils-mingw-w64-i686 python3
    # benchmarks: instruction counts
    valgrind
    # installing and packaging: the .deb's library dependencies, the menu entry and AppStream checks
    dpkg-dev desktop-file-utils appstream
    # picking a colour from the screen: X11 through xcb, Wayland through the desktop portal
    libxcb1-dev pkgconf
    # the portal path tested against the real portal service on a private session bus
    xdg-desktop-portal dbus-daemon dbus-bin
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
