#!/usr/bin/env bash
# Under KWin, TINTORA as an X11 client through Xwayland: a colour copied there still pastes in
# Wayland programs once TINTORA has ended. KWin lets no X11 program take the clipboard while no
# X11 window is active, so the copy is kept on the Wayland side.
XWAYLAND=1
source "$(dirname "$0")/../drivers/kde.sh"

# An X11 client's menus are Xwayland's windows, not Wayland popups: the shown ones but the main
# window.
open_menus() {
    echo $(($("${AS_USER[@]}" xdotool search --onlyvisible --class tintora | wc -l) - 1))
}

# Under the sanitizers, Qt's X11 platform leaves the pointing devices it made for KWin's: the
# slow unwinder names it in each such stack, for its line in tools/wayland/lsan.supp.
unwinding=()
[ -n "${ASAN_OPTIONS:-}" ] && unwinding=(ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0")
start_keyboard
"${AS_USER[@]}" "${unwinding[@]}" QT_QPA_PLATFORM=xcb env --default-signal=INT "$WORK/tintora" \
    --color coral 2>"$WORK/app.log" &
APP_PID=$!
wait_for_window '^TINTORA$' >/dev/null || fail "the main window did not appear"
read_position
start_pointer
copy_from_menu 2
expect_eq "$(wait_for_clipboard "#FF7F50")" "#FF7F50" "copied from the menu, pasted on the Wayland side"
close_app
expect_eq "$(clipboard)" "#FF7F50" "pasted on the Wayland side after TINTORA ended"
expect_eq "$(wc -w <<<"$(wait_for_keepers 1)")" "1" "keepers on the Wayland side"
