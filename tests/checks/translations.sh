#!/usr/bin/env bash
# Every text marked for translation in the sources has a finished English translation: a copy of
# translations/tintora_en.ts is brought up to date with the sources as update_translations would,
# and lrelease must report nothing unfinished or untranslated.
# Usage: translations.sh LUPDATE LRELEASE SOURCE_DIR LUPDATE_OPTIONS...
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source_dir/translations/tintora_en.ts" "$work/tintora_en.ts"
find "$source_dir/src" \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) >"$work/sources"
"$lupdate" -silent "$@" "@$work/sources" -ts "$work/tintora_en.ts"
failures=0
for ts in "$work/tintora_en.ts" "$source_dir/translations/tintora_ru.ts"; do
    report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
    echo "$report"
    if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
        echo "FAIL: $(basename "$ts") has texts without a finished translation:"
        grep -B1 'type="unfinished"' "$ts" | grep '<source>' || true
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
