#!/usr/bin/env bash
# Measures TINTORA against the smallest Qt Widgets program: start-up to the first mapped window
# and memory, over alternating rounds under a private X server; then the cost of one colour
# change, in time and in instructions.
#   bench/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-15}
tintora=$build/src/tintora
baseline=$build/bench/tintora-baseline
firstmap=$build/bench/firstmap
update=$build/bench/bench_update

display=120
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$results"' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# One warm-up each, then the two programs in turn, so that drift hits both alike.
"$firstmap" "$tintora" >/dev/null 2>&1
"$firstmap" "$baseline" >/dev/null 2>&1
for _ in $(seq "$rounds"); do
    "$firstmap" "$tintora" 2>/dev/null >>"$results/tintora"
    "$firstmap" "$baseline" 2>/dev/null >>"$results/baseline"
done

# column: 1 start-up ms, 2 RSS kB, 3 anonymous kB
stats() { # file column -> median min max
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f", m, v[1], v[NR] }'
}
echo "Start-up and memory, $rounds rounds each (median, min, max)"
printf '%-26s %28s %28s %8s\n' "" "TINTORA" "baseline" "ratio"
for column in 1 2 3; do
    case $column in
        1) what="first window mapped (ms)" ;;
        2) what="RSS (kB)" ;;
        3) what="anonymous memory (kB)" ;;
    esac
    read -r tm tmin tmax <<<"$(stats "$results/tintora" $column)"
    read -r bm bmin bmax <<<"$(stats "$results/baseline" $column)"
    printf '%-26s %10s %8s %8s %10s %8s %8s %8.2f\n' "$what" "$tm" "$tmin" "$tmax" "$bm" "$bmin" \
        "$bmax" "$(awk -v t="$tm" -v b="$bm" 'BEGIN { print t / b }')"
done

# Instructions from exec to half a second after the first map: the same on a busy machine.
if command -v valgrind >/dev/null; then
    count() {
        "$firstmap" valgrind --tool=callgrind --callgrind-out-file="$results/callgrind" "$1" \
            >/dev/null 2>&1
        awk '/^summary:/ { print $2 }' "$results/callgrind"
    }
    t=$(count "$tintora")
    b=$(count "$baseline")
    printf '%-26s %10.1f %17s %10.1f %17s %8.2f\n' "start-up (M instructions)" \
        "$(awk -v n="$t" 'BEGIN { print n / 1e6 }')" "" "$(awk -v n="$b" 'BEGIN { print n / 1e6 }')" "" \
        "$(awk -v t="$t" -v b="$b" 'BEGIN { print t / b }')"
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
