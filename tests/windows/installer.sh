#!/usr/bin/env bash
# The installer as a person without administrator rights meets it, silently (/S) as a script
# runs it: "install SETUP_EXE" installs into a new Wine prefix and checks the program's folder,
# the Start-menu entry, the entry among the installed programs and the folder on the user's PATH;
# "uninstall" removes it again and checks that nothing is left: no file, no entry, no recent
# colours, nothing on the PATH. "listed NAME" prints a value of the installed programs' entry.
# TINTORA_WINE (the build's wine.sh) and WINEPREFIX come from CTest.
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/common.sh"

export WINEPREFIX
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TINTORA'
ENVIRONMENT_KEY='HKCU\Environment'

user_folder() { # path below the user's profile
    local found=("$WINEPREFIX"/drive_c/users/*/"$1")
    echo "${found[0]}"
}

registry_value() { # key name
    "$TINTORA_WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

listed() { # name
    registry_value "$UNINSTALL_KEY" "$1"
}

# The folder in the user's PATH, as cmd and PowerShell find commands.
path_entries() {
    registry_value "$ENVIRONMENT_KEY" Path | tr ';' '\n'
}

# The installer itself: TINTORA's icon (its picture of 256 pixels, as the icon file holds it), per
# monitor DPI aware, with its product's version in its version record.
expect_installer_resources() { # setup.exe
    python3 - "$1" "$(dirname "$0")/../../assets/tintora.ico" <<'PYTHON' || fail "not TINTORA's icon"
import struct, sys
setup, icon = (open(name, "rb").read() for name in sys.argv[1:3])
count = struct.unpack_from("<H", icon, 4)[0]
size, offset = struct.unpack_from("<II", icon, 6 + 16 * (count - 1) + 8)
sys.exit(icon[offset:offset + size] not in setup)
PYTHON
    strings "$1" | grep '<dpiAwareness[^>]*>PerMonitorV2' >/dev/null ||
        fail "the installer is not DPI aware"
    expect_eq "$(strings -el "$1" | grep -A1 -x ProductVersion | tail -n1)" "1.0.0.1" \
        "the installer's product version"
}

install() { # setup.exe
    expect_installer_resources "$1"
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    "$TINTORA_WINE" "$1" /S || fail "the installer ended with status $?"
    local folder
    folder=$("$(dirname "$0")/installed.sh" --folder)
    for file in tintora.exe tintora.com uninstall.exe qt.conf Qt6Core.dll Qt6Gui.dll \
        Qt6Widgets.dll libstdc++-6.dll plugins/platforms/qwindows.dll translations/qtbase_ru.qm \
        fonts/DejaVuSansCondensed.ttf licences/Qt-LGPL-3.txt; do
        [ -f "$folder/$file" ] || fail "not installed: $file"
    done
    echo "ok: the program's files in $folder"
    [ -f "$(user_folder "AppData/Roaming/Microsoft/Windows/Start Menu/Programs")/TINTORA.lnk" ] ||
        fail "no Start-menu entry"
    echo "ok: the Start-menu entry"
    expect_eq "$(listed DisplayName)" "TINTORA" "name among the installed programs"
    [[ $(listed UninstallString) == *'\AppData\Local\Programs\TINTORA\uninstall.exe"' ]] ||
        fail "its uninstaller is listed as '$(listed UninstallString)'"
    echo "ok: its uninstaller listed"
    # In kilobytes, as Windows shows the size of what is installed.
    local size files_size
    size=$(($(listed EstimatedSize)))
    files_size=$(du -sk --apparent-size "$folder" | cut -f1)
    [ $((size * 100 / files_size)) -ge 95 ] && [ $((size * 100 / files_size)) -le 105 ] ||
        fail "its size is listed as $size kB, its files take $files_size kB"
    echo "ok: its size listed, $size kB"

    # A PATH of the user's own is kept, and the folder added once.
    "$TINTORA_WINE" reg add "$ENVIRONMENT_KEY" /v Path /t REG_EXPAND_SZ /d '%USERPROFILE%\bin' \
        /f >/dev/null
    "$TINTORA_WINE" "$1" /S || fail "the installer ended with status $? installing again"
    local windows_folder
    windows_folder=$("$TINTORA_WINE" winepath -w "$folder" | tr -d '\r')
    expect_eq "$(path_entries | paste -s -d ' ')" "%USERPROFILE%\bin $windows_folder" \
        "the user's PATH"
    expect_eq "$("$TINTORA_WINE" cmd /c 'cd /d C:\ && tintora --version' | tr -d '\r')" \
        "TINTORA 1.0.0.1" "tintora in cmd, elsewhere"
}

uninstall() {
    local folder
    folder=$("$(dirname "$0")/installed.sh" --folder)
    [ -f "$folder/uninstall.exe" ] || fail "TINTORA is not installed"
    # A list set aside as TINTORA does with one it cannot read.
    local recent
    recent=$(user_folder AppData/Local)/tintora
    mkdir -p "$recent"
    echo 'not a list' >"$recent/recent-colours.2027-01-04-120000"
    "$TINTORA_WINE" "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
    # The uninstaller works from a copy of itself, so that it can remove itself: it ends at once.
    for _ in $(seq 100); do
        [ -d "$folder" ] || break
        sleep 0.1
    done
    [ ! -d "$folder" ] || fail "left behind: $(find "$folder" | paste -s -d ' ')"
    [ ! -e "$(user_folder "AppData/Roaming/Microsoft/Windows/Start Menu/Programs")/TINTORA.lnk" ] ||
        fail "the Start-menu entry is left"
    [ -z "$(listed DisplayName)" ] || fail "still among the installed programs"
    expect_eq "$(path_entries | paste -s -d ' ')" '%USERPROFILE%\bin' "the user's PATH left"
    [ ! -e "$recent" ] || fail "the recent colours are left: $(find "$recent" | paste -s -d ' ')"
    echo "ok: nothing left"
}

"$@"
