#!/usr/bin/env bash
# Runs a Qt Test program under Wine and prints its results. Without a console, as under Wine
# with a pipe for its output, a Windows program has Qt Test write them to the debugger: they go
# to a file first. Usage: qtest.sh WINE_SH TEST_EXE [ARGUMENTS]
set -uo pipefail
results=$(mktemp)
trap 'rm -f "$results"' EXIT
"$@" -o "Z:$results,txt"
status=$?
tr -d '\r' <"$results"
exit "$status"
