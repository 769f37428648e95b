# Sourced by the start-up benchmarks: the table of firstmap's figures for TINTORA and its floor,
# each a file of firstmap's lines from rounds taken in turn, as medians, minima and maxima, with
# the ratio of TINTORA's median to the floor's.
#   startup_table TINTORA_FILE FLOOR_FILE FLOOR_NAME

ratio() { awk -v t="$1" -v b="$2" 'BEGIN { if (b) printf "%.2f", t / b; else print "-" }'; }

stats() { # file column -> median min max
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f", m, v[1], v[NR] }'
}

startup_table() {
    printf '%-28s %28s %28s %8s\n' "" "TINTORA" "$3" "ratio"
    # The columns firstmap prints, in its order.
    local rows=("first window mapped (ms)" "first frame drawn (ms)" "RSS (kB)"
        "anonymous memory (kB)" "minor page faults to map" "major page faults to map"
        "voluntary switches to map" "CPU time to map (ms)")
    local column tm tmin tmax bm bmin bmax
    for column in "${!rows[@]}"; do
        read -r tm tmin tmax <<<"$(stats "$1" $((column + 1)))"
        read -r bm bmin bmax <<<"$(stats "$2" $((column + 1)))"
        printf '%-28s %10s %8s %8s %10s %8s %8s %8s\n' "${rows[column]}" "$tm" "$tmin" "$tmax" \
            "$bm" "$bmin" "$bmax" "$(ratio "$tm" "$bm")"
    done
}
