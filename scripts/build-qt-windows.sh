#!/usr/bin/env bash
# Builds Qt for Windows (64-bit, shared, Release) once per machine from Debian's own source of
# the Qt that TINTORA builds against on Linux, with Debian's MinGW-w64 cross compilers: Core,
# Gui, Widgets, Test, the Windows platform plugin and the Windows styles. The result lives in a
# cache outside the clone, so later runs (and other clones) reuse it:
#   ${TINTORA_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tintora}/qt-<version>-mingw64
# Prints that folder's path on standard output; what the build says goes to standard error.
source "$(dirname "$0")/windows-cache.sh"

version="$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)"
use_cached "qt-${version%%+*}"
find_debian_source qt6-base

work="$cache/qt-source"
rm -rf "$work"
mkdir -p "$work"
# Qt's CMake files find their prefix from where they lie; only the toolchain below is named by
# its path.
staging="$prefix.partial"
rm -rf "$staging"
(cd "$work" && apt-get source -qq --only-source "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null)
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"

# Kept in the cache beside the installed Qt: its qt.toolchain.cmake loads this one.
toolchain="$cache/mingw64.cmake"
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Only what TINTORA uses. Debian's source has no wintab, hence no tablet events. The Windows
# platform plugin of this Qt compiles neither without OpenGL, which Windows loads at run time,
# nor without Direct2D, whose switch also holds back the DirectWrite font database it uses.
off=(sql network dbus concurrent printsupport xml tabletevent vulkan pdf jpeg gif
    textodfwriter textmarkdownreader textmarkdownwriter)
features=()
for feature in "${off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done

cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$staging" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_openssl=no "${features[@]}" >"$work/configure.log"
cmake --build "$work/build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$work/build" >/dev/null
rm -rf "$work"
finish_cached
