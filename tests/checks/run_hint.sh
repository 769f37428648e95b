#!/usr/bin/env bash
# Where no display is set, make run (scripts/run.sh) stops at once with a hint, and every command
# the hint gives works there: it ends by itself, with status 0.
# Usage: run_hint.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY)
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

status=0
hint=$(cd "$source_dir" && "${no_display[@]}" timeout 10 scripts/run.sh "$build_dir") || status=$?
echo "$hint"
[ "$status" = 1 ] || fail "scripts/run.sh without a display: status $status, not 1"
commands=$(sed -n 's/^    //p' <<<"$hint")
[ -n "$commands" ] || fail "the hint gives no command"
while read -r command; do
    status=0
    (cd "$source_dir" && "${no_display[@]}" timeout 10 bash -c "$command" >/dev/null) || status=$?
    if [ "$status" = 0 ]; then
        echo "ok: $command"
    else
        fail "'$command' without a display: status $status"
    fi
done <<<"$commands"
exit $((failures > 0))
