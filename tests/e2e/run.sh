#!/usr/bin/env bash
# Runs one scenario of scenarios/ with the driver of one display server from drivers/.
# Usage: run.sh x11|sway|kde|gnome SCENARIO
# The programs and the program's names come from the environment CTest sets for the
# end-to-end tests (tests/CMakeLists.txt).
here=$(cd "$(dirname "$0")" && pwd)

# Qt 6.4's Wayland platform now and then aborts a program as it ends, in a race of its own
# teardown ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed"), after all the program
# did: a Wayland scenario that fails with that abort in its output runs once more, and says so.
if [ "$1" != x11 ] && [ -z "${TINTORA_SCENARIO_RUN:-}" ]; then
    output=$(mktemp)
    TINTORA_SCENARIO_RUN=1 "$0" "$@" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] &&
        grep -q "wl_proxy_unref: Assertion \`proxy->refcount > 0' failed" "$output"; then
        echo "note: Qt's Wayland platform aborted the program as it ended; the scenario again:"
        TINTORA_SCENARIO_RUN=1 "$0" "$@"
        status=$?
    fi
    rm -f "$output"
    exit "$status"
fi

source "$here/drivers/$1.sh"
source "$here/scenarios/$2.sh"
