#!/usr/bin/env bash
# The installer as a person without administrator rights meets it, silently (/S) as a script
# runs it: "install SETUP_EXE" installs into a new Wine prefix and checks the program's folder,
# the Start-menu entry and the entry among the installed programs; "uninstall" removes it again
# and checks that nothing is left: no file, no entry, no recent colours.
# TINTORA_WINE (the build's wine.sh) and WINEPREFIX come from CTest.
set -euo pipefail
source "$(dirname "$0")/../e2e/drivers/common.sh"

export WINEPREFIX
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TINTORA'

user_folder() { # path below the user's profile
    local found=("$WINEPREFIX"/drive_c/users/*/"$1")
    echo "${found[0]}"
}

listed() {
    "$TINTORA_WINE" reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

install() { # setup.exe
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
}

uninstall() {
    local folder
    folder=$("$(dirname "$0")/installed.sh" --folder)
    [ -f "$folder/uninstall.exe" ] || fail "TINTORA is not installed"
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
    [ ! -e "$(user_folder AppData/Local)/tintora" ] || fail "the recent colours are left"
    echo "ok: nothing left"
}

"$@"
