# The KDE driver of the end-to-end tests: the real program in a private headless KWin
# (kde-session.sh sets it up), driven as a person would with KWin's fake input (a pointer and a
# keyboard of tests/tools/kde's fake-input), its clipboard read and offered with wl-clipboard,
# its pixels read from KWin's screenshots and its windows from KWin's scripts (tests/tools/kde's
# kwin.py), and what it asked of the compositor read from its Wayland log (wayland.sh).
#
# Its verbs are those drivers/verbs.md declares for every driver; the scenarios in scenarios/
# use only those. Window points are in the program's own pixels, screen points in the layout's.
source "$(dirname "${BASH_SOURCE[0]}")/kde-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland.sh"
source "$(dirname "${BASH_SOURCE[0]}")/datacontrol.sh"

install -m 755 "$(dirname "${BASH_SOURCE[0]}")/../../tools/kde/kwin.py" "$WORK/kwin.py"

# Runs the body of a KWin script function and prints what it returns, as JSON.
kwin_script() { # javascript
    as_user "$WORK/kwin.py" run "$1"
}

# The windows as a JSON list of names, geometries, active, minimized, pids and app ids.
windows() {
    as_user "$WORK/kwin.py" windows
}

# "x y width height" of the first window whose title matches, in layout pixels.
window_geometry() { # title-pattern
    windows | jq -r --arg title "$1" \
        'first(.[] | select(.name | test($title))) | "\(.x) \(.y) \(.width) \(.height)"'
}

window_count() { # jq condition on a window, e.g. '.app_id == "x"'
    windows | jq "[.[] | select($1)] | length"
}

focused_window_title() {
    windows | jq -r 'first(.[] | select(.active)).name'
}

# The output's scale, which KWin takes when it starts: KWin starts again with it, before the
# program does. Windows keep their size in layout pixels and draw with more pixels.
set_display_scale() { # scale
    stop_pointer
    stop_keyboard
    stop_kwin
    start_kwin --scale "$1"
    SCALE=$1
}

# Starts the pointer, a fake input device that stays until stop_pointer; its absolute positions
# are in the layout's logical pixels.
start_pointer() {
    start_pointer_tool "$WORK/fake-input"
}

# The keyboard, a second fake input device that stays until the end, so that the seat always
# has one; its commands and answers go through two pipes of its own.
start_keyboard() {
    rm -f "$WORK/keys.in" "$WORK/keys.out"
    mkfifo "$WORK/keys.in" "$WORK/keys.out"
    "${AS_USER[@]}" "$WORK/fake-input" <"$WORK/keys.in" >"$WORK/keys.out" 2>>"$WORK/keyboard.log" &
    KEYBOARD_PID=$!
    exec {KEYS_IN}>"$WORK/keys.in" {KEYS_OUT}<"$WORK/keys.out"
}

stop_keyboard() {
    [ -n "$KEYBOARD_PID" ] || return 0
    { exec {KEYS_IN}>&- {KEYS_OUT}<&-; } 2>/dev/null || true
    wait "$KEYBOARD_PID" 2>/dev/null || true
    KEYBOARD_PID=
}

# One command to the keyboard, answered "ok" once KWin has it.
keyboard() { # command
    input_command "$KEYS_IN" "$KEYS_OUT" keyboard "$WORK/keyboard.log" "$@"
    sleep 0.1
}

type_text() { # text
    keyboard type "$1"
}

# Presses keys, each a key name or a combination such as ctrl+c, by their X key names.
key() { # keys...
    keyboard key "$@"
}

# Takes a screenshot of the main window into SHOT, at the output's scale.
snapshot() {
    as_user "$WORK/kwin.py" shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$SHOT" native
}

# Restores the program's minimised windows as the task manager does: the main window shown again
# and made the active window.
restore_window() {
    kwin_script "workspace.clientList().forEach(function (w) {
        if (w.pid == $APP_PID && w.caption == 'TINTORA') {
            w.minimized = false;
            workspace.activeClient = w;
        }
    });" >/dev/null
    sleep 0.3
}

# Closes the active window as the desktop does.
close_by_desktop() {
    kwin_script "workspace.activeClient.closeWindow();" >/dev/null
}

# Moves the other program's window to 40,40, clear of the main window.
move_other_aside() {
    kwin_script "workspace.clientList().forEach(function (w) {
        if (w.pid == $OTHER_PID) {
            var g = w.frameGeometry;
            w.frameGeometry = {x: 40, y: 40, width: g.width, height: g.height};
        }
    });" >/dev/null
}

other_title() {
    windows | jq -r --arg title "$OTHER_PATTERN" 'first(.[] | select(.name | test($title))).name'
}

# Checks the action the program gave the last drop from the other program, "copy" or "ignore".
# KWin delivers a drop whatever the program answered while it was dragged over, and Qt finishes
# every drop it is given: a refused drop shows as the program's last answer to the offer, which
# names no type; a drop it takes it finishes.
expect_drop() { # copy|ignore what
    local answer
    answer=$(grep -o -- '-> wl_data_offer@[0-9]*\.accept([0-9]*, [^)]*)' "$WORK/app.log" |
        tail -n 1 | sed 's/.*, //; s/)$//')
    case $1 in
    copy)
        [ "$answer" != '""' ] && [ "$answer" != nil ] || fail "$2: the drop was refused"
        expect_eq "$(($(requests 'wl_data_offer@[0-9]*\.finish(') - DROPS_BEFORE))" "1" \
            "$2: drops finished"
        ;;
    ignore) expect_eq "$answer" '""' "$2: the type the program took at the drop" ;;
    esac
}
