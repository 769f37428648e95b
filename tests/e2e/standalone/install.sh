#!/usr/bin/env bash
# Installed like any desktop application: `cmake --install` into a scratch DESTDIR, and the .deb
# unpacked into a scratch folder, each hold the program, a valid menu entry, the icon where the
# entry and the hicolor theme look for it, and a valid AppStream description. The program the
# .deb carries starts, and its window belongs to the entry.
# Usage: install.sh CMAKE_COMMAND BUILD_DIR SITE_URL VERSION
cmake_command=$1
build_dir=$2
site_url=$3
version=$4
# The program to start comes out of the package, further down.
source "$(dirname "$0")/../drivers/x11.sh"

work=$(mktemp -d)
trap 'stop_app; rm -rf "$work"' EXIT

desktop_id() { # site
    "$cmake_command" -DTINTORA_SITE_URL="$1" -P "$(dirname "$0")/../../../cmake/Install.cmake" 2>&1
}
while read -r site id; do
    expect_eq "$(desktop_id "$site")" "$id" "desktop id for $site"
done <<'SITES'
http://ochrewick.example/ example.ochrewick.tintora
https://www.example.org/ org.example.tintora
http://Ochre-Wick.example:8080/ example.ochre_wick.tintora
http://1st.example/ example._1st.tintora
SITES
id=$(desktop_id "$site_url")

entry_value() { # entry key
    sed -n "s/^$2=//p" "$1"
}
metainfo_value() { # element-with-attributes: its text in METAINFO
    sed -n "s:.*<$1>\(.*\)</${1%% *}>.*:\1:p" "$METAINFO"
}

# Checks an installed tree, ROOT being the DESTDIR or unpacking folder; sets ENTRY and METAINFO.
check_tree() { # root prefix what
    local root=$1$2 icon size
    ENTRY=$root/share/applications/$id.desktop
    METAINFO=$root/share/metainfo/$id.metainfo.xml
    desktop-file-validate "$ENTRY" || fail "$3: the desktop entry is not valid"
    echo "ok: $3: the desktop entry is valid"
    appstreamcli validate --no-net "$METAINFO" >"$work/appstream.log" 2>&1 ||
        fail "$3: the metainfo is not valid: $(cat "$work/appstream.log")"
    echo "ok: $3: the metainfo is valid"

    local program
    program=$root/bin/$(entry_value "$ENTRY" Exec)
    [ -x "$program" ] || fail "$3: the entry starts $program, which is not there"
    echo "ok: $3: the entry starts ${program#"$1"}"
    [ -x "$root/libexec/tintora/tintora-clipboard" ] ||
        fail "$3: tintora-clipboard is not where the program looks for it"
    echo "ok: $3: tintora-clipboard in libexec/tintora, where the program looks for it"
    for size in 48 256; do
        icon=$root/share/icons/hicolor/${size}x$size/apps/$(entry_value "$ENTRY" Icon).png
        expect_eq "$(identify -format %wx%h "$icon" 2>/dev/null || echo missing)" "${size}x$size" \
            "$3: the entry's icon in the theme's ${size}x$size folder"
    done

    expect_eq "$(metainfo_value 'launchable type="desktop-id"')" "$id.desktop" "$3: launchable"
    expect_eq "$(metainfo_value 'url type="homepage"')" "$site_url" "$3: homepage"
    expect_eq "$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$METAINFO")" "$version" \
        "$3: release"
}

DESTDIR="$work/destdir" "$cmake_command" --install "$build_dir" --prefix /opt/tintora >/dev/null
check_tree "$work/destdir" /opt/tintora "cmake --install"

(cd "$build_dir" && "$(dirname "$cmake_command")/cpack" -G DEB -B "$work/package" >/dev/null)
deb=$(echo "$work"/package/tintora_*.deb)
[ -f "$deb" ] || fail "cpack made no .deb"
expect_eq "$(dpkg-deb -f "$deb" Version)" "$version" "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core \
    fonts-dejavu-extra liblcms2-2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done
echo "ok: the package depends on Qt's libraries and platform plugins, the fonts and lcms2"

dpkg -x "$deb" "$work/unpacked"
check_tree "$work/unpacked" /usr "package"

APP=$work/unpacked/usr/bin/tintora
start_app
expect_eq "$(xprop -id "$WID" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')" \
    "$(entry_value "$ENTRY" StartupWMClass)" "the packaged program's window class"
