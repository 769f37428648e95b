#!/usr/bin/env bash
# The committed pictures are exactly what the generator draws, so a redraw changes nothing
# unless the drawing code changed.
set -euo pipefail
generator=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$generator" "$scratch"
status=0
for picture in "$scratch"/*; do
    name=$(basename "$picture")
    if cmp -s "$picture" "$assets/$name"; then
        echo "ok: $name"
    else
        echo "FAIL: $name differs from what the generator draws"
        status=1
    fi
done
exit $status
