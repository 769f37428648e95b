#!/usr/bin/env bash
# Builds lcms2 for Windows (64-bit, a DLL) once per machine from Debian's own source of the lcms2
# that TINTORA loads on Linux, with Debian's MinGW-w64 cross compiler, so that a pick on Windows
# turns a monitor's colour profile into sRGB with the same library and code as on Linux. The
# result lives beside Qt for Windows in the cache outside the clone:
#   ${TINTORA_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tintora}/lcms2-<version>-mingw64
# Prints that folder's path on standard output; what the build says goes to standard error.
set -euo pipefail
exec 3>&1 1>&2

cache="${TINTORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tintora}"
version="$(dpkg-query -W -f='${source:Upstream-Version}' liblcms2-dev)"
prefix="$cache/lcms2-$version-mingw64"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Debian's sources of the packages already in use, beside their binaries.
sources=/etc/apt/sources.list.d/tintora-deb-src.sources
if ! apt-get source --print-uris lcms2 >/dev/null 2>&1; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        'Suites: bookworm bookworm-updates' 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${sudo[@]}" tee "$sources" >/dev/null
    "${sudo[@]}" apt-get update -qq
fi

mkdir -p "$cache"
work="$(mktemp -d "$cache/lcms2-source.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# Installed beside the cache's final folder and renamed to it at the end, so that the folder
# appears only once it is complete.
staging="$prefix.partial"
rm -rf "$staging"
(cd "$work" && apt-get source -qq --only-source \
    "lcms2=$(dpkg-query -W -f='${Version}' liblcms2-dev)" >/dev/null)
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'lcms2-*' | head -n1)"

# The library alone: TINTORA loads the DLL when a pick first meets a profile.
(cd "$source_dir" &&
    ./configure -q --host=x86_64-w64-mingw32 --prefix="$staging" --enable-shared \
        --disable-static --without-jpeg --without-tiff --without-zlib \
        CC=x86_64-w64-mingw32-gcc-posix >"$work/configure.log" &&
    make -s -j"${JOBS:-$(nproc)}" -C src install >"$work/build.log" &&
    make -s -C include install >>"$work/build.log")
install -D -m 644 "$source_dir/COPYING" "$staging/share/licenses/lcms2/COPYING"
touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix" >&3
