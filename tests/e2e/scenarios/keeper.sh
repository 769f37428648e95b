# shellcheck shell=bash
# A colour copied in TINTORA is still there to paste once TINTORA has ended, where no clipboard
# manager takes it over: served by tintora-clipboard, in a session of its own, until another
# program copies something. The drivers end any keeper a test leaves behind.

# Where the desktop lets no program keep the clipboard but keeps a copy itself (GNOME, without
# the data-control protocol), TINTORA starts no keeper as it ends, and the desktop serves the
# copy.
if ! keeper_keeps_copies; then
    start_app --color coral
    copy_from_menu 2
    expect_eq "$(wait_for_clipboard "#FF7F50")" "#FF7F50" "copied from the menu"
    close_app
    expect_copy_kept_by_desktop "#FF7F50" "after TINTORA ended"
    return 0
fi

# Copied from the menu, closed: the colour pastes in each of its forms, served by one keeper in
# a session of its own that holds none of the test's files open.
start_app --color coral
copy_from_menu 2
expect_eq "$(wait_for_clipboard "#FF7F50")" "#FF7F50" "copied from the menu"
close_app
expect_eq "$(clipboard)" "#FF7F50" "pasted after TINTORA ended"
expect_eq "$(clipboard_types)" \
    "${SELECTION_TARGETS}text/plain;charset=utf-8 UTF8_STRING text/plain STRING TEXT" \
    "the kept colour's forms"
for type in STRING TEXT text/plain; do
    expect_eq "$(paste_as "$type")" "#FF7F50" "pasted as $type"
done
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the colour"
[ "$(ps -o sid= -p "$keeper")" -ne "$(ps -o sid= -p $$)" ] || fail "the keeper is in the test's session"
expect_eq "$(readlink "/proc/$keeper/fd/0" "/proc/$keeper/fd/1" "/proc/$keeper/fd/2" | sort -u)" \
    "/dev/null" "the keeper's standard input and output"
expect_eq "$(find "/proc/$keeper/fd" -mindepth 1 | wc -l)" "4" \
    "the keeper's open files: those three and its display"
expect_eq "$(readlink "/proc/$keeper/cwd")" "/" "the keeper's working folder"

# Ended again without a copy, TINTORA leaves the keeper alone.
start_app --color navy
close_app
expect_eq "$(wait_for_keepers 1)" "$keeper" "the keeper after a run without a copy"
expect_eq "$(clipboard)" "#FF7F50" "pasted after a run without a copy"

# A new copy takes the clipboard from the keeper, which ends; on closing, a new keeper serves the
# new copy. Ctrl+C in the code field copies by Qt's own means and is kept the same way.
start_app --color navy
copy_from_menu 3
expect_eq "$(wait_for_clipboard "rgb(0, 0, 128)")" "rgb(0, 0, 128)" "copied from the menu"
expect_eq "$(wait_for_keepers 0)" "" "keepers once TINTORA copied again"
expect_eq "$(copy_code)" "000080" "code copied by Ctrl+C"
close_app
expect_eq "$(clipboard)" "000080" "pasted after Ctrl+C and closing"
keeper=$(wait_for_keepers 1)
expect_eq "$(wc -w <<<"$keeper")" "1" "keepers serving the new copy"

# A while later it is still there. The keeper has no timer of its own: it serves until another
# program takes the clipboard, so a few seconds past the end show it holding on as well as a
# longer wait would, which the suite, run under both servers and twice in CI, cannot spare.
sleep 5
expect_eq "$(clipboard)" "000080" "pasted a while after TINTORA ended"

# Once another program copies something, the keeper is gone.
offer_clipboard "another text"
expect_eq "$(wait_for_keepers 0)" "" "keepers after another program copied"
expect_eq "$(clipboard)" "another text" "pasted after another program copied"

# Ended by a signal (a logout, the terminal it was started from closing, Ctrl+C there), TINTORA
# hands its copy over as on a close, and still ends by that signal: the shell's status is 128 and
# its number.
for case in TERM:143:coral:FF7F50 HUP:129:navy:000080 INT:130:teal:008080; do
    IFS=: read -r signal status colour code <<<"$case"
    start_app --color "$colour"
    expect_eq "$(copy_code)" "$code" "code copied before SIG$signal"
    kill -s "$signal" "$APP_PID"
    wait_for_exit 2>/dev/null # without the shell's note of the signal
    expect_eq "$EXIT_STATUS" "$status" "exit status after SIG$signal"
    expect_eq "$(clipboard)" "$code" "pasted after SIG$signal"
    expect_eq "$(wc -w <<<"$(wait_for_keepers 1)")" "1" "keepers serving the copy after SIG$signal"
done
