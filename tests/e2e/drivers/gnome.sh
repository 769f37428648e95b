# The GNOME driver of the end-to-end tests: the real program in a private headless GNOME Shell
# (gnome-session.sh sets it up), driven as a person would with the shell's own virtual pointer
# and keyboard, its windows, clipboard and pixels read from the shell, all through the tests'
# shell extension (tests/tools/gnome), and what it asked of the compositor read from its Wayland
# log (wayland.sh).
#
# Its verbs are those drivers/verbs.md declares for every driver; the scenarios in scenarios/
# use only those. Window points are in the program's own pixels, screen points in the layout's.
source "$(dirname "${BASH_SOURCE[0]}")/gnome-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland.sh"

# The shell's windows as JSON objects, one a line: name (the title), app_id, pid, x, y, width,
# height, focused, minimized.
shell_windows() {
    shell_eval 'global.tintoraTest.windows()' | jq -c '.[]'
}

# "x y width height" of the first window whose title matches, in layout pixels.
window_geometry() { # title-pattern
    shell_windows | jq -r --arg title "$1" \
        'select(.name | test($title)) | "\(.x) \(.y) \(.width) \(.height)"' | head -n 1
}

window_count() { # jq condition on a window, e.g. '.app_id == "x"'
    shell_windows | jq -s "map(select($1)) | length"
}

focused_window_title() {
    shell_windows | jq -r 'select(.focused) | .name' | head -n 1
}

# The monitor's scale, as its settings set it: windows keep their size in layout pixels and
# draw with more pixels.
set_display_scale() { # scale
    stop_pointer
    as_user "$WORK/shellinput.py" scale "$1"
    SCALE=$1
}

# The shell holds a window back at the screen's edges as it is dragged there: the main window
# starts where the scenarios' drags reach none, towards the middle of the screen.
place_main_window() {
    local place
    place=$(shell_eval 'global.tintoraTest.screenSize()' | jq -r '"\(.[0] * 7 / 16 | floor) \(.[1] / 4 | floor)"')
    shell_eval "global.tintoraTest.moveWindows($APP_PID, ${place/ /, })" >/dev/null
    for _ in $(seq 30); do
        [ "$(window_geometry '^TINTORA$' | cut -d ' ' -f 1,2)" = "$place" ] && return 0
        sleep 0.1
    done
    fail "the main window did not move to $place"
}

# The shell ends a window's move on the release of the left or the middle button only, so the
# program hands it no drag with the right button, and such a drag moves nothing.
desktop_moves_with() { # button
    [ "$1" != right ]
}

# Starts the virtual pointer; its absolute positions are in the layout's pixels.
start_pointer() {
    start_pointer_tool "$WORK/shellinput.py" pointer
}

# The shell's virtual keyboard lives as long as the shell, but the first key after its making
# is lost: a lone Shift goes first.
start_keyboard() {
    key Shift_L
}

# Presses keys, each a key name or a combination such as ctrl+c, by their X key names.
key() { # keys...
    as_user "$WORK/shellinput.py" keys "$@"
    sleep 0.1
}

type_text() { # text
    as_user "$WORK/shellinput.py" type "$1"
    sleep 0.1
}

# Waits up to 5 s for the shell's read of the clipboard (global.tintoraTest.read) and prints it.
clipboard_read() { # [type]
    local text
    shell_eval "global.tintoraTest.read(${1:+\"$1\"})" >/dev/null || return 0
    for _ in $(seq 50); do
        text=$(shell_eval 'global.tintoraTest.readResult()')
        if [ -n "$text" ] && [ "$text" != null ]; then
            jq -j . <<<"$text"
            return 0
        fi
        sleep 0.1
    done
}

clipboard() {
    clipboard_read
}

clear_clipboard() {
    shell_eval 'global.tintoraTest.clear()' >/dev/null
}

# Offers a text on the clipboard, as another program would (the shell holds it), until the next
# offer or copy.
offer_clipboard() { # text
    shell_eval "global.tintoraTest.offer($(jq -n --arg text "$1" '$text'))" >/dev/null
    [ "$(wait_for_clipboard "$1")" = "$1" ] || fail "the clipboard did not take '$1'"
}

# What the clipboard's text is offered as, on one line: its forms alone, as Wayland has no
# targets of the selection's own (SELECTION_TARGETS).
SELECTION_TARGETS=
clipboard_types() {
    shell_eval 'global.tintoraTest.clipboardTypes()' | jq -r 'join(" ")'
}

# Pastes the clipboard's text in one of its forms.
paste_as() { # type
    clipboard_read "$1"
}

# The shell offers no data-control protocol, so no program can keep a copy there; the shell
# keeps the clipboard's text itself once its owner ends, and TINTORA starts no keeper.
keeper_keeps_copies() {
    false
}

# Checks that the copy (text) is still there after the program ended, kept by the shell in the
# one form it keeps, and that the program started no keeper to try.
expect_copy_kept_by_desktop() { # text what
    ! grep -q '^tintora: скопированное уйдёт вместе с TINTORA' "$WORK/app.log" ||
        fail "$2: the program started a keeper"
    echo "ok: $2: the program started no keeper"
    expect_eq "$(clipboard)" "$1" "$2: pasted"
    expect_eq "$(clipboard_types)" "text/plain;charset=utf-8" "$2: the kept copy's forms"
    expect_eq "$(wait_for_keepers 0)" "" "$2: keepers"
}

# Takes a screenshot of the main window into SHOT, at the monitor's scale, through the shell's
# own screenshot service.
snapshot() {
    rm -f "$SHOT"
    as_user dbus-send --session --print-reply --dest=org.gnome.Shell.Screenshot \
        /org/gnome/Shell/Screenshot org.gnome.Shell.Screenshot.ScreenshotArea \
        "int32:$X" "int32:$Y" "int32:$WIDTH" "int32:$HEIGHT" boolean:false "string:$SHOT" \
        >/dev/null || fail "the shell took no screenshot"
}

# Gives the program's windows back from the minimised, as a click on its icon would, and waits
# for the shell to find them under the pointer: a click before that reaches none of them.
restore_window() {
    shell_eval "global.tintoraTest.restore($APP_PID)" >/dev/null
    for _ in $(seq 50); do
        [ "$(shell_eval "global.tintoraTest.pickable($APP_PID)")" = true ] && return 0
        sleep 0.1
    done
    fail "the program's windows did not come back"
}

# Closes the focused window as the desktop does, by the shell's close.
close_by_desktop() {
    shell_eval 'global.tintoraTest.closeFocused()' >/dev/null
}

# Moves the other program's window (start_other) to 40,40, clear of the main window.
move_other_aside() {
    shell_eval "global.tintoraTest.moveWindows($OTHER_PID, 40, 40)" >/dev/null
}

other_title() {
    shell_windows | jq -r --arg title "$OTHER_PATTERN" 'select(.name | test($title)) | .name' |
        head -n 1
}

# Starts the program with these arguments as an X11 client, through Xwayland (where the test set
# XWAYLAND=1), and waits for its main window; sets X, Y, WIDTH and HEIGHT.
start_x11_app() { # [arguments]
    start_keyboard
    "${AS_USER[@]}" QT_QPA_PLATFORM=xcb env --default-signal=INT "$WORK/tintora" "$@" \
        2>"$WORK/app.log" &
    APP_PID=$!
    wait_for_window '^TINTORA$' >/dev/null || fail "the main window did not appear"
    read_position
    [ -n "$POINTER_DEVICE_PID" ] || start_pointer
}

# Puts the desktop portal on the session bus with GNOME's own backend (xdg-desktop-portal-gnome),
# whose picker is the shell's; skips the test where the backend is missing.
start_gnome_portal() {
    local backend=/usr/libexec/xdg-desktop-portal-gnome
    if [ ! -x "$backend" ]; then
        echo "SKIP: needs xdg-desktop-portal-gnome"
        exit 77
    fi
    "${AS_USER[@]}" "$backend" >"$WORK/portal-gnome.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for_owner org.freedesktop.impl.portal.desktop.gnome
    "${AS_USER[@]}" "$PORTAL" >"$WORK/portal.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for_owner org.freedesktop.portal.Desktop
}

# Waits up to 10 s for the shell's colour picker to wait for a click.
wait_for_picker() {
    for _ in $(seq 100); do
        [ "$(shell_eval 'global.tintoraTest.picking()')" = true ] && return 0
        sleep 0.1
    done
    fail "the shell's colour picker did not start"
}
