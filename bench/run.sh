#!/usr/bin/env bash
# Measures TINTORA against its floors, each ratio TINTORA's figure over the floor's: start-up to
# the first mapped window and to its first frame, what the kernel counted up to the map, and
# memory, against the smallest Qt Widgets program (bench/baseline.cpp), over alternating rounds
# under a private X server; the cost of one colour change, in time and in instructions; and
# --convert - against a ten-line C filter (bench/upcase.c).
#   bench/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-21}
tintora=$build/src/tintora
baseline=$build/bench/tintora-baseline
firstmap=$build/bench/firstmap
update=$build/bench/bench_update
upcase=$build/bench/upcase

source "$(dirname "$0")/privatex.sh"
source "$(dirname "$0")/startup.sh"
results=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$results"' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Load average before: $(load)"

# One warm-up each, then the two programs in turn, so that drift hits both alike.
"$firstmap" "$tintora" >/dev/null 2>&1
"$firstmap" "$baseline" >/dev/null 2>&1
for _ in $(seq "$rounds"); do
    "$firstmap" "$tintora" 2>/dev/null >>"$results/tintora"
    "$firstmap" "$baseline" 2>/dev/null >>"$results/baseline"
done
echo "Load average after:  $(load)"

echo
echo "Start-up and memory, $rounds rounds each (median, min, max); ratio to the minimal Qt program"
startup_table "$results/tintora" "$results/baseline" "minimal Qt program"

# Instructions do not drift with the machine's load: on the main thread from exec to the request
# that maps the window, and on all threads to half a second after the first frame.
if command -v valgrind >/dev/null; then
    count() { # program -> instructions to the map request on the main thread, and in all
        rm -f "$results"/callgrind*
        "$firstmap" valgrind --tool=callgrind --separate-threads=yes --dump-before=xcb_map_window \
            --callgrind-out-file="$results/callgrind" "$1" >/dev/null 2>&1
        awk '/^summary:/ { n[FILENAME] = $2 } END {
            for (f in n) { total += n[f]; if (f ~ /\.1-01$/) main = n[f] }
            print main / 1e6, total / 1e6 }' "$results"/callgrind*
    }
    read -r tmain tall <<<"$(count "$tintora")"
    read -r bmain ball <<<"$(count "$baseline")"
    row() { # name tintora baseline
        printf '%-28s %10.1f %17s %10.1f %17s %8s\n' "$1" "$2" "" "$3" "" "$(ratio "$2" "$3")"
    }
    row "M instr. to map, main thread" "$tmain" "$bmain"
    row "M instructions, all" "$tall" "$ball"
fi

echo
echo "One colour change, repaint included (offscreen)"
QT_QPA_PLATFORM=offscreen "$update" -minimumvalue 200 2>/dev/null |
    awk '/^RESULT/ { name = $3 } /msecs per iteration/ { printf "%-26s %10.4f ms per action\n", name, $1 }'
if command -v valgrind >/dev/null; then
    QT_QPA_PLATFORM=offscreen "$update" -callgrind -iterations 1000 2>/dev/null |
        awk '/^RESULT/ { name = $3 } /instruction reads per iteration/ {
            gsub(",", "", $1); printf "%-26s %10.1f million instructions per 1,000 actions\n", name, $1 / 1000 }'
fi

# For scripts: 3.3 million "#rrggbb" lines through --convert -, against the floor, a ten-line C
# filter that upper-cases each line's six digits (bench/upcase.c), in turn, and to oklch; then one
# --convert process against --version, which starts the same way and does nothing else.
echo
echo "Converting for scripts, 3.3 million #rrggbb lines, $((rounds / 4 + 1)) rounds each (median s)"
awk 'BEGIN { srand(1); for (i = 0; i < 3300000; i++) printf "#%06x\n", int(rand() * 16777216) }' \
    >"$results/colours"
seconds() { # command... -> wall seconds of one run, standard input the colours
    local start=$EPOCHREALTIME
    "$@" <"$results/colours" >/dev/null
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", e - s }'
}
for _ in $(seq $((rounds / 4 + 1))); do
    seconds "$upcase" >>"$results/upcase"
    seconds "$tintora" --convert - >>"$results/code"
    seconds "$tintora" --convert - --format oklch >>"$results/oklch"
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
code=$(median "$results/code")
floor=$(median "$results/upcase")
oklch=$(median "$results/oklch")
printf '%-26s %10.3f s, ratio to the C filter (%.3f s): %s\n' "--convert - to code" "$code" \
    "$floor" "$(ratio "$code" "$floor")"
printf '%-26s %10.3f s, %.2f million lines per second\n' "--convert - to oklch" "$oklch" \
    "$(awk -v t="$oklch" 'BEGIN { print 3.3 / t }')"
# A million rgb() lines, and a million color-mix() lines in the spaces people mix in.
awk 'BEGIN { srand(2); for (i = 0; i < 1000000; i++)
    printf "rgb(%d %d %d)\n", int(rand() * 256), int(rand() * 256), int(rand() * 256) }' >"$results/rgb"
awk 'BEGIN { srand(3); split("srgb oklab oklch lab lch hsl display-p3 xyz", spaces, " ")
    for (i = 0; i < 1000000; i++)
        printf "color-mix(in %s, #%06X %d%%, rgb(%d %d %d))\n", spaces[i % 8 + 1],
            int(rand() * 16777216), int(rand() * 101), int(rand() * 256), int(rand() * 256),
            int(rand() * 256) }' >"$results/mixes"
converted() { # input form: the lines per second
    start=$(date +%s.%N)
    "$tintora" --convert - --format "$2" <"$results/$1" >/dev/null
    awk -v s="$start" -v e="$(date +%s.%N)" -v what="$1 to $2" \
        'BEGIN { printf "%-26s %10.2f million lines per second\n", "--convert - " what, 1 / (e - s) }'
}
converted rgb code
converted mixes code
if command -v valgrind >/dev/null; then
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tintora" "$@" 2>&1 >/dev/null |
            awk '/Collected :/ { print $NF / 1e6 }'
    }
    version=$(instructions --version)
    convert=$(instructions --convert 'oklch(70% 0.1 40)' --format oklch)
    printf '%-26s %10.2f M instructions, %s times --version (%.2f M)\n' "--convert one colour" \
        "$convert" "$(ratio "$convert" "$version")" "$version"
fi
