#!/usr/bin/env bash
# --contrast as a person and a build pipeline use it, and its figures against the npm packages
# color and apca-w3 (the table of tests/fixtures/make-contrast-fixtures.mjs).
source "$(dirname "$0")/../drivers/x11.sh"
PAIRS=$1

OUT=$DRIVER_WORK/out
ERR=$DRIVER_WORK/err
run() { # env-arguments... program arguments...: sets STATUS
    STATUS=0
    env "$@" >"$OUT" 2>"$ERR" || STATUS=$?
}

# For a person, in each language: #777 on white fails AA, and reads 4.47, never 4.48.
run -u DISPLAY -u WAYLAND_DISPLAY "$APP" --contrast '#777' white
expect_eq "$STATUS:$(cat "$OUT")" "0:4.47:1; выполнено: AA для крупного текста, 1.4.11 для \
элементов интерфейса; APCA Lc 71.1 (справочно: WCAG 3 — ещё черновик)" "#777 on white in Russian"
run -u DISPLAY LANGUAGE=en "$APP" --contrast 'contrast-color(#777)' '#777'
expect_eq "$STATUS:$(cat "$OUT")" "0:4.68:1; meets AAA for large text, AA, AA for large text, \
1.4.11 for interface components; APCA Lc 33.0 (advisory: WCAG 3 is still a draft)" \
    "contrast-color(#777) on #777 in English"

# --require: 0 where the pair meets the level, 1 where it does not.
for case in "aa 1" "aa-large 0" "ui 0" "aaa 1" "AA 1"; do
    set -- $case
    run -u DISPLAY "$APP" --contrast '#777777' '#FFFFFF' --require "$1" --format '{level}'
    expect_eq "$STATUS:$(cat "$OUT")" "$2:AA-large" "--require $1 of #777 on white"
done

# Mistakes: one line, status 2, nothing written.
for args in "--contrast #000" "--contrast #000 #fff #888" "--contrast #000 #fff --format {r}" \
    "--contrast #000 #fff --format hex" "--contrast #000 #fff --require AA+" "--require aa" \
    "--contrast #000 rgb(0_0_0_/_50%)" "--contrast ink #fff" "--contrast #000 #fff --recent"; do
    run -u DISPLAY "$APP" ${args//_/ }
    expect_eq "$STATUS:$(wc -l <"$ERR"):$(wc -c <"$OUT")" "2:1:0" "status:errors:output of '$args'"
    echo "   $(cat "$ERR")"
done

# A build pipeline's check of its pairs, one a line: a pair that cannot be read gives an empty
# line and status 2, which outranks 1 for a pair that falls short.
STATUS=0
printf '#000\t#fff\r\n#777\twhite\n' | "$APP" --contrast - --require aa --format '{ratio}' \
    >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(tr '\n' '|' <"$OUT")" "1:21.00|4.47|" "--contrast - with one pair short of AA"
STATUS=0
printf '#000\t#fff\nno tab\n#000\tink\n#fff\t#000' | "$APP" --contrast - --require aa \
    --format '{level}' >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(tr '\n' '|' <"$OUT")" "2:AAA|||AAA|" "--contrast - with lines that cannot be read"
expect_eq "$(wc -l <"$ERR")" "2" "lines on standard error for two lines that cannot be read"

# Every pair of the table, through the command line, to 1e-9 of the ratio and 1e-6 of Lc.
STATUS=0
cut -f1,2 "$PAIRS" | "$APP" --contrast - --format '{ratio:full}	{lc:full}' >"$OUT" 2>"$ERR" ||
    STATUS=$?
expect_eq "$STATUS:$(wc -l <"$OUT")" "0:$(wc -l <"$PAIRS")" "status:lines of the table's pairs"
paste "$PAIRS" "$OUT" | awk -F'\t' '
    function abs(x) { return x < 0 ? -x : x }
    abs($3 - $5) > 1e-9 || abs($4 - $6) > 1e-6 { print "differs: " $0; bad = 1 }
    END { exit bad }' || fail "--contrast differs from the table"
echo "ok: $(wc -l <"$PAIRS") pairs agree with color and apca-w3"
