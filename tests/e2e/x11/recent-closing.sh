#!/usr/bin/env bash
# Eight TINTORA windows ending together, as a logout ends them: each waits for the others in
# turn, and the list keeps every window's colour.
source "$(dirname "$0")/../drivers/x11.sh"

colours=(FF0000 00FF00 0000FF FFFF00 00FFFF FF00FF 808080 FF8000)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; stop_app' EXIT
for colour in "${colours[@]}"; do
    env --default-signal=INT "$APP" --color "$colour" &
    pids+=($!)
done
for _ in $(seq 300); do
    [ "$(xdotool search --onlyvisible --name '^TINTORA$' 2>/dev/null | wc -l)" -ge 8 ] && break
    sleep 0.1
done
expect_eq "$(xdotool search --onlyvisible --name '^TINTORA$' | wc -l)" "8" "windows shown"
kill -TERM "${pids[@]}"
statuses=()
for pid in "${pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    statuses+=("$status")
done
pids=()
expect_eq "${statuses[*]}" "143 143 143 143 143 143 143 143" "exit statuses"
expect_eq "$(sort "$XDG_STATE_HOME/tintora/recent-colours" | paste -s -d ' ')" \
    "$(printf '%s\n' "${colours[@]}" | sort | paste -s -d ' ')" "colours kept"
