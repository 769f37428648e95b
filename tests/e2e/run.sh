#!/usr/bin/env bash
# Runs one scenario of scenarios/ with the driver of one display server from drivers/.
# Usage: run.sh x11|sway|kde SCENARIO
# The programs and the program's names come from the environment CTest sets for the
# end-to-end tests (tests/CMakeLists.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/drivers/$1.sh"
source "$here/scenarios/$2.sh"
