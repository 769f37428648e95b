#!/usr/bin/env bash
# The end-to-end drivers keep their contract, tests/e2e/drivers/verbs.md: each driver has every
# verb it declares (but those marked optional), from its own file or from what it sources, and
# the scenarios call no function of a driver that the contract leaves out.
set -euo pipefail
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
drivers=$e2e/drivers
contract=$drivers/verbs.md
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

declared=$(grep -oE '`[a-z_]+`' "$contract" | tr -d '`' | sort -u)
optional=$(sed -n 's/^- `\([a-z_]*\)`.*(optional).*/\1/p' "$contract" | sort -u)

# The functions a driver's file defines, with those of the files it sources.
defined_by() { # file
    grep -oE '^[a-z_][a-z_0-9]*\(\)' "$1" | tr -d '()' || true
    local sourced
    for sourced in $(sed -n 's|^source ".*/\([a-z0-9_-]*\.sh\)"$|\1|p' "$1"); do
        defined_by "$drivers/$sourced"
    done
}

# The words a scenario runs as commands: the first of a line, or after a pipe, a list's operator,
# $( or a shell keyword; comments left out.
commands_of() { # file
    sed -E -e 's/#.*//' -e 's/([|;&(!]|\b(if|then|elif|else|while|until|do)\b)/\n/g' "$1" |
        awk '$1 ~ /^[a-z_][a-z_0-9]*$/ { print $1 }'
}

for driver in x11 sway gnome kde wine; do
    has=$(defined_by "$drivers/$driver.sh" | sort -u)
    for verb in $(comm -23 <(echo "$declared") <(echo "$optional")); do
        grep -qx "$verb" <<<"$has" || fail "drivers/$driver.sh has no $verb"
    done
done

all_driver_functions=$(cat "$drivers"/*.sh | grep -oE '^[a-z_][a-z_0-9]*\(\)' | tr -d '()' | sort -u)
for scenario in "$e2e"/scenarios/*.sh; do
    own=$(grep -oE '^[a-z_][a-z_0-9]*\(\)' "$scenario" | tr -d '()' | sort -u || true)
    for verb in $(comm -12 <(commands_of "$scenario" | sort -u) <(echo "$all_driver_functions")); do
        grep -qx "$verb" <<<"$own" && continue
        grep -qx "$verb" <<<"$declared" ||
            fail "scenarios/$(basename "$scenario") calls $verb, which drivers/verbs.md does not declare"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: every driver has the verbs the scenarios may call"
