#!/usr/bin/env bash
# Several forms of a copied colour asked for in one request, by the ICCCM's MULTIPLE: TINTORA
# answers it while it runs, and tintora-clipboard the same once TINTORA has ended. Only X11 has
# such a request. The requestor is the tests' own (tests/clipboard), TINTORA_MULTIPLE_CONVERT.
source "$(dirname "$0")/../drivers/x11.sh"

MULTIPLE_CONVERT=${TINTORA_MULTIPLE_CONVERT:?the path of tests/clipboard\'s multipleconvert}
asked() { "$MULTIPLE_CONVERT" "$@" | paste -s -d '|'; }
answers="UTF8_STRING #FF7F50|STRING #FF7F50|text/plain #FF7F50"

start_app --color coral
copy_from_menu 2
expect_eq "$(wait_for_clipboard "#FF7F50")" "#FF7F50" "copied from the menu"
expect_eq "$(asked UTF8_STRING STRING text/plain)" "$answers" "several forms at once from TINTORA"
close_app
expect_eq "$(wc -w <<<"$(wait_for_keepers 1)")" "1" "keepers serving the colour"
expect_eq "$(asked UTF8_STRING STRING text/plain)" "$answers" \
    "several forms at once from the keeper"
expect_eq "$(asked image/png MULTIPLE STRING)" \
    "image/png refused|MULTIPLE refused|STRING #FF7F50" \
    "forms the keeper has not, and MULTIPLE within MULTIPLE"
