#!/usr/bin/env bash
# How long TINTORA takes to end, from the click on its close button to the end of its process,
# under a private Xvfb with openbox: closed without a copy, closed holding a copied colour with
# no clipboard manager (tintora-clipboard starts), with the tests' clipboard manager (the keeper
# hands the clipboard over to it), and with one that never answers the hand-over. The cases take
# turns, so that drift hits all alike.
#   bench/exittime.sh BUILD_DIR [ROUNDS] [PROGRAM]
# PROGRAM, BUILD_DIR/src/tintora unless given, may be another build of TINTORA to compare with;
# the clipboard manager comes from BUILD_DIR. The last keeper ends with the X server.
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-25}
program=${3:-$build/src/tintora}
manager=$build/tests/tools/clipboard/clipboardmanager
[ "${IN_X_SESSION:-}" ] || exec env IN_X_SESSION=1 "$(dirname "$0")/../scripts/with-x-session.sh" "$0" "$@"

results=$(mktemp -d)
manager_pid=
trap '[ -n "$manager_pid" ] && kill $manager_pid; rm -rf "$results"' EXIT

# Starts the program, copies the colour from the menu if asked, and times its close in ms.
close_time() { # copy|none
    "$program" --color coral 2>/dev/null &
    local pid=$! wid x y
    wid=$(xdotool search --sync --onlyvisible --name '^TINTORA$' | head -n 1)
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^\([XY]\)=/\L\1=/p')"
    if [ "$1" = copy ]; then
        xdotool mousemove $((x + 120)) $((y + 170)) click 3
        sleep 0.4
        xdotool key Down Return
        sleep 0.3
    fi
    xdotool mousemove $((x + 233)) $((y + 10))
    sleep 0.2
    local start=$EPOCHREALTIME
    xdotool click 1
    wait "$pid"
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# Notes whether the copied colour outlived the program.
note_clipboard() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = FF7F50 ] && echo >>"$results/kept.$1"
    true
}

with_manager() { # case [manager's arguments]
    "$manager" "${@:2}" >"$results/manager.log" &
    manager_pid=$!
    until grep -q ready "$results/manager.log"; do sleep 0.05; done
    close_time copy
    note_clipboard "$1"
    kill "$manager_pid"
    wait "$manager_pid" 2>/dev/null || true
    manager_pid=
}

close_time none >/dev/null
for _ in $(seq "$rounds"); do
    close_time none >>"$results/none"
    close_time copy >>"$results/keeper"
    note_clipboard keeper
    with_manager manager >>"$results/manager"
    with_manager silent --never-answers >>"$results/silent"
done

stats() { # file -> median min max
    sort -g "$1" | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%8.1f %8.1f %8.1f", m, v[1], v[NR] }'
}
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg), $rounds rounds: $program"
printf '%-44s %8s %8s %8s\n' "close click to process end (ms)" median min max
printf '%-44s %s\n' "closed without a copy" "$(stats "$results/none")"
kept() { # case -> how often the colour outlived the program
    echo "$(cat "$results/kept.$1" 2>/dev/null | wc -l) of $rounds pasted after"
}
printf '%-44s %s   %s\n' "closed holding a copy, no clipboard manager" "$(stats "$results/keeper")" \
    "$(kept keeper)"
printf '%-44s %s   %s\n' "closed holding a copy, clipboard manager" "$(stats "$results/manager")" \
    "$(kept manager)"
printf '%-44s %s   %s\n' "closed holding a copy, manager never answers" \
    "$(stats "$results/silent")" "$(kept silent)"
