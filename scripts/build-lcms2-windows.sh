#!/usr/bin/env bash
# Builds lcms2 for Windows (64-bit, a DLL) once per machine from Debian's own source of the lcms2
# that TINTORA loads on Linux, with Debian's MinGW-w64 cross compiler, so that a pick on Windows
# turns a monitor's colour profile into sRGB with the same library and code as on Linux. The
# result lives beside Qt for Windows in the cache outside the clone:
#   ${TINTORA_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tintora}/lcms2-<version>-mingw64
# Prints that folder's path on standard output; what the build says goes to standard error.
source "$(dirname "$0")/windows-cache.sh"

version="$(dpkg-query -W -f='${source:Upstream-Version}' liblcms2-dev)"
use_cached "lcms2-$version"
find_debian_source lcms2

mkdir -p "$cache"
work="$(mktemp -d "$cache/lcms2-source.XXXXXX")"
trap 'rm -rf "$work"' EXIT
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
finish_cached
