# The X11 driver of the end-to-end tests: the real program in the X server of DISPLAY, with
# the openbox window manager (scripts/with-x-session.sh), driven as a person would with xdotool,
# its clipboard read and offered with xclip, its pixels read from screenshots.
#
# Its verbs are those drivers/verbs.md declares for every driver; the scenarios in scenarios/
# use only those. Window points are in the program's own pixels, screen points in the screen's.
# The program is TINTORA, from the environment CTest sets.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: needs an X display with a window manager (scripts/with-x-session.sh)"
    exit 77
fi

APP=${TINTORA:-}
APP_PID=
OTHER_PID=
WID=
X=0
Y=0
WIDTH=0
HEIGHT=0
# The display scale set by set_display_scale: X11 windows and the pointer are in screen pixels.
SCALE=1
DRIVER_WORK=$(mktemp -d)
SHOT=$DRIVER_WORK/shot.png
# Qt warns on standard error where there is no runtime folder, as for root in CI.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$DRIVER_WORK/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# Recent colours of the test's own, starting empty.
export XDG_STATE_HOME=$DRIVER_WORK/state

stop_app() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    stop_keepers
    [ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null || true
    rm -rf "$DRIVER_WORK"
    [ -n "${FAKE_BIN:-}" ] && rm -rf "$FAKE_BIN"
    true
}
trap stop_app EXIT
fake_url_opener

# Prints the id of the shown window whose title matches, after waiting up to 10 s for it and
# then a moment (0.3 s unless given) for the window manager to place it.
wait_for_window() { # title-pattern [settle-seconds]
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            sleep "${2:-0.3}"
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Starts the program with these arguments and waits for its main window; sets WID, X, Y, WIDTH
# and HEIGHT.
# Started as a terminal or the desktop starts it: a shell starts background programs with SIGINT
# ignored.
start_app() { # [arguments]
    env --default-signal=INT "$APP" "$@" &
    APP_PID=$!
    WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
    read_position
}

read_position() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

# Runs the program with these arguments to its end and prints what it wrote on standard output.
run_app() { # [arguments]
    "$APP" "$@"
}

# Scenarios run at scale 2 with QT_SCALE_FACTOR, as X11 has no scale of its own.
set_display_scale() { # scale
    export QT_SCALE_FACTOR=$1
    SCALE=$1
}

# The window's size, in its own pixels, on a screen at SCALE.
expect_window_size() { # width height what
    expect_eq "${WIDTH}x$HEIGHT" "$(($1 * SCALE))x$(($2 * SCALE))" "$3"
}

# The main window is the program's, as the desktop knows it: with its icon.
expect_program_window() {
    expect_eq "$(xprop -id "$WID" _NET_WM_ICON | grep -o 'Icon (48 x 48)')" "Icon (48 x 48)" \
        "window icon"
}

button_number() { # left, middle or right
    case $1 in
    left) echo 1 ;;
    middle) echo 2 ;;
    right) echo 3 ;;
    *) fail "no button $1" ;;
    esac
}

# Moves the pointer to a point of the screen.
point_at_screen() { # x y
    xdotool mousemove "$1" "$2"
    sleep 0.05
}

# Moves the pointer to a point of the main window.
point_at() { # x y
    point_at_screen $((X + $1 * SCALE)) $((Y + $2 * SCALE))
}

press() { # [button]
    xdotool mousedown "$(button_number "${1:-left}")"
    sleep 0.1
}

release() { # [button]
    xdotool mouseup "$(button_number "${1:-left}")"
    sleep 0.2
}

move_by() { # dx dy
    xdotool mousemove_relative -- "$1" "$2"
    sleep 0.1
}

click_at_screen() { # x y [button]
    point_at_screen "$1" "$2"
    xdotool click "$(button_number "${3:-left}")"
    sleep 0.1
}

click_at() { # x y [button]
    click_at_screen $((X + $1 * SCALE)) $((Y + $2 * SCALE)) "${3:-}"
}

# Drags from a point of the screen by dx,dy. The first motion is a single pixel: with the left
# button the window manager takes the move over from there on (DRAG_HANDED_OVER); with another
# the program itself follows the pointer.
drag_from() { # x y dx dy [button]
    local button=${5:-left}
    point_at_screen "$1" "$2"
    press "$button"
    move_by 1 1
    move_by $(($3 - 1)) $(($4 - 1))
    sleep 0.1
    release "$button"
    sleep 0.1
    DRAG_HANDED_OVER=0
    [ "$button" != left ] || DRAG_HANDED_OVER=1
}

type_text() { # text
    xdotool type --delay 40 "$1"
}

# Presses keys, each a key name or a combination such as ctrl+c.
key() { # keys...
    xdotool key --delay 40 "$@"
    sleep 0.1
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null || true
}

# Empties the clipboard.
clear_clipboard() {
    xclip -selection clipboard </dev/null >/dev/null 2>&1
}

# Puts text on the clipboard, as another program would. xclip stays behind to serve it, so it
# must not hold on to the test's output, which the test runner reads to its end.
offer_clipboard() { # text
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
}

# What the clipboard's text is offered as, on one line. The selection's own TARGETS, TIMESTAMP
# and MULTIPLE come first (SELECTION_TARGETS), then the text's forms.
SELECTION_TARGETS="TARGETS TIMESTAMP MULTIPLE "
clipboard_types() {
    xclip -o -selection clipboard -t TARGETS | paste -s -d ' '
}

# Pastes the clipboard's text in one of its forms.
paste_as() { # type
    xclip -o -selection clipboard -t "$1"
}

# The clipboard keepers (tintora-clipboard) serving this display, one id a line.
keepers() {
    local pid
    for pid in $(pgrep -f '/tintora-clipboard x11 '); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    true
}

# Takes a screenshot of the main window into SHOT, in screen pixels.
snapshot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOT"
}

# The colour of one screen pixel, given in window pixels, as "r,g,b".
pixel_at() { # x y
    import -window root -crop "1x1+$((X + $1 * SCALE))+$((Y + $2 * SCALE))" -depth 8 \
        -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

# The window manager's state of the main window: Normal or Iconic.
wm_state() {
    xprop -id "$WID" WM_STATE | sed -n 's/.*window state: //p'
}

# Checks that the program's windows, 1 (the main window) or 2 (with the About window), were
# minimised.
expect_minimised() { # windows what
    sleep 0.3
    expect_eq "$(wm_state)" "Iconic" "$2: state of the main window"
    if [ "$1" = 2 ] && about_shown; then
        fail "$2: the About window is still shown"
    fi
}

# Brings the minimised windows back, as a task bar would.
restore_window() {
    xdotool windowactivate "$WID"
    sleep 0.4
    expect_eq "$(wm_state)" "Normal" "state after restoring"
    read_position
}

# Closes the active window as the desktop does, by the window manager's Alt+F4.
close_by_desktop() {
    key alt+F4
}

# How many of the program's menus are open, submenus included: its shown windows besides the
# main window (the About window being closed).
open_menus() {
    echo $(($(xdotool search --onlyvisible --class tintora 2>/dev/null | wc -l) - 1))
}

# Waits for the About window; sets ABOUT_WID, ABOUT_X and ABOUT_Y.
wait_for_about() {
    ABOUT_WID=$(wait_for_window '^About') || fail "the About window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$ABOUT_WID" | sed 's/^/ABOUT_/')"
}

about_shown() {
    xdotool search --onlyvisible --name '^About' >/dev/null 2>&1
}

# Waits for the contrast window; sets CONTRAST_X, CONTRAST_Y, CONTRAST_WIDTH and CONTRAST_HEIGHT.
wait_for_contrast() {
    local id
    id=$(wait_for_window '^Контраст') || fail "the contrast window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/CONTRAST_/')"
}

contrast_shown() {
    xdotool search --onlyvisible --name '^Контраст' >/dev/null 2>&1
}

# The About window is a modal dialog of the main window, so task bars show the program once.
expect_about_dialog() { # what
    expect_eq "$(xprop -id "$ABOUT_WID" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" \
        "$(printf '0x%x' "$WID")" "$1: About window transient for the main window"
    expect_eq "$(xprop -id "$ABOUT_WID" _NET_WM_STATE | grep -c MODAL)" "1" \
        "$1: About window modal"
}

# Picking on X11 reads the screen itself, through a loupe that follows the pointer: the colour
# to pick is put on the root window, as its background, and picked at the screen's top left
# corner, where no window is.
prepare_picking() {
    PICK_GESTURE=
}

# What the next pick takes: a six-digit code, or "cancel".
will_pick() { # code|cancel
    if [ "$1" = cancel ]; then
        PICK_GESTURE=cancel
    else
        # ImageMagick's display exits with 1 even when it has set the background; the pick
        # itself tells whether it had.
        display -window root -size 8x8 "xc:#$1" || true
        PICK_GESTURE=colour
    fi
}

# The loupe shows once the picker holds the pointer and the keyboard: from then on the pick
# takes every click and key, wherever the window manager puts the loupe, titled in Russian or
# English. Sets LOUPE, its id. Qt on Windows (under Wine) adds the program's name to the title.
wait_for_loupe() {
    LOUPE=$(wait_for_window '^(Лупа|Loupe)( - TINTORA)?$' 0) || fail "the loupe did not appear"
}

# Finishes a pick the program started: in its loupe, a click on the colour, or Escape.
complete_pick() {
    wait_for_loupe
    if [ "$PICK_GESTURE" = cancel ]; then
        key Escape
    else
        click_at_screen 2 2
    fi
}

# Picks once from the command line with --pick --print; sets STATUS, PICKED and ERRORS.
pick_from_command_line() {
    local pid
    "$APP" --pick --print >"$DRIVER_WORK/out" 2>"$DRIVER_WORK/err" &
    pid=$!
    complete_pick
    STATUS=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the pick did not end"
    wait "$pid" || STATUS=$?
    PICKED=$(cat "$DRIVER_WORK/out")
    ERRORS=$(cat "$DRIVER_WORK/err")
}

# Starts another program and waits for its window, whose title matches; sets OTHER_X, OTHER_Y,
# OTHER_WIDTH and OTHER_HEIGHT, in screen pixels.
start_other() { # title-pattern program [arguments]
    OTHER_PATTERN=$1
    shift
    "$@" >/dev/null 2>&1 &
    OTHER_PID=$!
    OTHER_WID=$(wait_for_window "$OTHER_PATTERN") || fail "the other program's window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$OTHER_WID" | sed 's/^/OTHER_/')"
}

other_title() {
    xdotool getwindowname "$OTHER_WID"
}

# Ends the other program and waits for its window to go.
stop_other() {
    kill "$OTHER_PID" 2>/dev/null || true
    wait "$OTHER_PID" 2>/dev/null || true
    OTHER_PID=
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$OTHER_PATTERN" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the other program's window did not go"
}

# Checks the action the program gave the last drop from the other program, "copy" or "ignore",
# as the other program names it in its title. A text field's title holds its text instead: the
# code the drop set is all that tells of the action there.
expect_drop() { # copy|ignore what
    local title
    title=$(other_title)
    case $title in
    *": copy" | *": move" | *": ignore") expect_eq "${title##*: }" "$1" "$2: action" ;;
    *) echo "note: $2: '$title' names no action" ;;
    esac
}
