#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing, benchmarking and packaging
# TINTORA need; only the missing ones, after one package-list update. Needs nothing but bash,
# so it runs on a brand-new machine before make is there. TINTORA for Windows is built, packaged
# and tested here too (make test runs its tests under Wine).
set -euo pipefail

packages=(
    # build; xcb reads the screen's own pixels when picking a colour on X11, and with
    # wayland-client keeps a copied colour on the clipboard after TINTORA ends
    make build-essential cmake pkgconf qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    libxcb1-dev libwayland-dev
    # the English translation: lupdate and lrelease with their CMake functions, and Qt's own
    # Russian for its built-in texts
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # each monitor's own colour profile: RandR for the monitors and their properties, lcms2 to
    # convert a picked pixel from the display's profile to sRGB
    libxcb-randr0-dev liblcms2-dev
    # fontconfig's configuration read on a thread of its own while the program starts
    libfontconfig-dev
    # the window font: DejaVu Sans Condensed, 8 pt, 13 px text height at 96 DPI
    fonts-dejavu-core fonts-dejavu-extra
    # end-to-end tests: a real X server with a window manager, driven like a person
    xvfb openbox xdotool xclip imagemagick x11-utils wmctrl
    # two monitors at once: Xorg with its dummy video driver, its outputs set up with xrandr
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    # display profiles to test with (colord-data), and lcms2's own converter for the expectations
    colord-data liblcms2-utils
    # assistive technology's view: the AT-SPI bus on a private session bus, read from Python
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi
    # and what a screen reader says: Orca, heard through its debug log, on a terminal that
    # script(1) (bsdutils) gives it, in a PID namespace of its own (unshare, util-linux)
    orca bsdutils util-linux
    # the same under Wayland: a headless compositor and Qt's Wayland platform
    weston qt6-wayland
    # and driven like a person under sway, a wlroots compositor: a virtual keyboard, screenshots,
    # the clipboard and the window tree read as JSON
    sway wtype grim wl-clipboard jq
    # and under the desktops people use, headless: GNOME Shell, driven through the tests' shell
    # extension, with GNOME's own portal backend for picking; KDE Plasma's KWin, driven through
    # its fake input protocol (its description); both over D-Bus from Debian's Python
    gnome-shell xdg-desktop-portal-gnome kwin-wayland plasma-wayland-protocols python3-dbus
    # the clear pointer image made for the screenshots (xcursorgen)
    x11-apps
    # the Windows version record, compiled and checked on Linux
    binutils-mingw-w64-i686 python3
    # benchmarks: instruction counts, the first frame seen through the X DAMAGE extension, and
    # the steps of start-up seen as system calls
    valgrind libxdamage-dev strace
    # installing and packaging: the .deb's library dependencies, the menu entry and AppStream checks
    dpkg-dev file desktop-file-utils appstream
    # picking through the desktop portal, tested against the real portal service
    xdg-desktop-portal
    # fuzzing the colour reader: clang with libFuzzer and its sanitizers
    clang libclang-rt-14-dev
    # drops from a GTK 3 program: its text entry and colour button, driven from Python
    python3-gi gir1.2-gtk-3.0
    # palettes read back by other programs: GIMP (in batch mode) and PostCSS's parser
    gimp node-postcss
    # Qt for Windows, built from Debian's own source (scripts/build-qt-windows.sh), and TINTORA
    # against it: the MinGW-w64 cross compilers, with posix threads, and ninja
    g++-mingw-w64-x86-64-posix ninja-build
    # the Windows build's tests, run under Wine in Russian (the locales' sources), and its
    # installer, made with NSIS
    wine wine64 locales nsis
)
# npm for the Adobe swatches' decoder of the tests (Debian has none), pinned in
# tests/tools/palette; Debian's, unless a Node.js of its own brings one.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# The tests' npm packages, as their lock file pins them, beside it in node_modules/. Only a test
# reads them: where the registry cannot be reached, that test says so and skips what needs them.
readers="$(dirname "$0")/../tests/tools/palette"
if [ ! -d "$readers/node_modules/ase-utils" ] &&
    ! npm ci --prefix "$readers" --no-audit --no-fund --loglevel=error; then
    echo "install-deps: the tests' npm packages could not be installed; e2e_palettes skips the" \
        "Adobe swatches' reading until they are" >&2
fi
