# Sourced by the scripts that build a library for Windows once per machine from Debian's own
# source, with Debian's MinGW-w64 cross compilers, into a cache outside the clone that later runs
# (and other clones) reuse. What the build says goes to standard error; the script prints the
# build's folder on standard output.
set -euo pipefail
exec 3>&1 1>&2

cache="${TINTORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tintora}"

# Sets prefix, the build's folder in the cache; where its build is complete, prints it and ends
# the script.
use_cached() { # name
    prefix="$cache/$1-mingw64"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix" >&3
        exit 0
    fi
}

# Makes apt find Debian's source of a package already in use, beside its binaries.
find_debian_source() { # source-package
    local sudo=() sources=/etc/apt/sources.list.d/tintora-deb-src.sources
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    apt-get source --print-uris "$1" >/dev/null 2>&1 && return 0
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        'Suites: bookworm bookworm-updates' 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${sudo[@]}" tee "$sources" >/dev/null
    "${sudo[@]}" apt-get update -qq
}

# The build is installed beside the cache's final folder, in $prefix.partial, and renamed to it
# at the end, so that the folder appears only once it is complete, even to a build waiting for
# it elsewhere.
finish_cached() {
    touch "$prefix.partial/.complete"
    rm -rf "$prefix"
    mv "$prefix.partial" "$prefix"
    echo "$prefix" >&3
}
