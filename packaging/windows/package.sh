#!/usr/bin/env bash
# Makes the Windows packages from a Windows build: BUILD/tintora-<version>-win64.zip, the
# portable folder as it is, and BUILD/tintora-<version>-setup.exe, its NSIS installer.
# Usage: package.sh BUILD
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="tintora-$version-win64"
work="$build/package"

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/$name" >/dev/null
# Qt's and the compiler's libraries come with their debugging sections: half their size.
find "$work/$name" \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

rm -f "$build/$name.zip"
(cd "$work" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")

# The uninstaller's list: every file, then every folder, deepest first.
(
    cd "$work/$name"
    find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$work/files.nsh"

makensis -V2 -DVERSION="$version" -DSTAGE="$work/$name" -DFILES="$work/files.nsh" \
    -DICON="$(cd "$here/../.." && pwd)/assets/tintora.ico" \
    -DOUTFILE="$build/tintora-$version-setup.exe" "$here/tintora.nsi"
echo "$build/$name.zip"
echo "$build/tintora-$version-setup.exe"
