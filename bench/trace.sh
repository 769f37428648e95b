#!/usr/bin/env bash
# Where start-up goes, step by step, for TINTORA and the baseline: the milliseconds from exec at
# which each program opens Qt, its translations, the X connection, fontconfig's configuration, the
# first font cache and its window font, and starts each thread, seen by strace under a private
# Xvfb. strace slows every system call, so the times are longer than without it; the order of the
# steps, and how far apart they are, is what to read.
#   bench/trace.sh BUILD_DIR [PROGRAM]
# PROGRAM, BUILD_DIR/src/tintora unless given, may be another build of TINTORA to compare with.
set -euo pipefail
build=$(cd "$1" && pwd)
tintora=${2:-$build/src/tintora}
baseline=$build/bench/tintora-baseline

source "$(dirname "$0")/privatex.sh"
results=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$results"' EXIT

trace() { # program -> the steps, one a line: milliseconds and what
    strace -f -ttt -e trace=execve,openat,connect,clone3 -o "$results/trace" "$1" >/dev/null 2>&1 &
    local strace=$!
    sleep 3
    # The program's own process id begins the trace's first line.
    kill "$(awk 'NR == 1 { print $1 }' "$results/trace")"
    wait "$strace" || true
    awk 'NR == 1 { t0 = $2 } { t = ($2 - t0) * 1000 }
        /libQt6Core/ && !core++ { printf "%8.1f  Qt opened\n", t }
        /\.qm"/ && !qm++ { printf "%8.1f  translations\n", t }
        /libqxcb/ && !xcb++ { printf "%8.1f  the xcb platform plugin\n", t }
        /connect\(.*X11-unix/ && !x++ { printf "%8.1f  the X connection\n", t }
        /fonts\.conf/ && !conf++ { printf "%8.1f  fontconfig reads its configuration\n", t }
        /fontconfig\/.*cache/ && !cache++ { printf "%8.1f  the first font cache\n", t }
        /\.ttf"/ && !ttf++ { printf "%8.1f  the window font\n", t }
        /clone3\(/ { printf "%8.1f  a thread\n", t }' "$results/trace"
}
echo "TINTORA ($tintora)"
trace "$tintora"
echo
echo "baseline"
trace "$baseline"
