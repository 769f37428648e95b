# The verbs every Wayland compositor's driver shares: the program started with its Wayland
# requests logged and checked, a pointer tool that speaks the virtual pointer's commands
# (tests/tools/wayland), menus, minimising, drops and dialogs as the program asked for them,
# picking through the desktop portal, and the clipboard keepers of this session.
#
# A compositor's driver (sway.sh, …) sources its session set-up, then this, then defines what
# only it can do, of the verbs in drivers/verbs.md and its own: window_geometry ("x y width height" of the
# first window whose title matches, in layout pixels), window_count (how many windows meet a jq
# condition over their .name and .app_id), start_pointer (through start_pointer_tool),
# start_keyboard, key, type_text, the clipboard, snapshot, set_display_scale, restore_window,
# close_by_desktop, focused_window_title, move_other_aside and other_title; place_main_window,
# where it has one, moves the main window once it appears.

SHOT="$WORK/home/shot.png"
APP_PID=
OTHER_PID=
CLIPBOARD_PID=
POINTER_DEVICE_PID=
KEYBOARD_PID=
X=0
Y=0
WIDTH=0
HEIGHT=0
SCALE=1
MINIMISE_REQUESTS=0

# On failure, shows what the program printed besides its Wayland log, and what the last pick
# from the command line printed on its error output.
stop_driver() { # exit-status
    if [ "$1" -ne 0 ] && [ -f "$WORK/app.log" ]; then
        echo "The program's messages:"
        grep -v '^\[' "$WORK/app.log" | tail -n 40 || true
    fi
    if [ "$1" -ne 0 ] && [ -s "${PORTAL_WORK:-/nonexistent}/err" ]; then
        echo "The last pick's messages:"
        tail -n 20 "$PORTAL_WORK/err"
    fi
    stop_pointer
    stop_keepers
    local pid
    for pid in $CLIPBOARD_PID $APP_PID $OTHER_PID $KEYBOARD_PID; do
        kill "$pid" 2>/dev/null || true
    done
}

# Starts the program with these arguments, logging its Wayland requests, and waits for its main
# window; sets X, Y, WIDTH and HEIGHT. The keyboard and the pointer are there from then on. It is
# started as a terminal or the desktop starts it: a shell starts background programs with SIGINT
# ignored.
start_app() { # [arguments]
    [ -n "$KEYBOARD_PID" ] || start_keyboard
    "${AS_USER[@]}" "${SANITIZER_ENV[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        env --default-signal=INT "$WORK/tintora" "$@" 2>"$WORK/app.log" &
    APP_PID=$!
    MINIMISE_REQUESTS=0
    wait_for_window '^TINTORA$' >/dev/null || fail "the main window did not appear"
    ! declare -F place_main_window >/dev/null || place_main_window
    read_position
    [ -n "$POINTER_DEVICE_PID" ] || start_pointer
}

# Runs the program with these arguments to its end and prints what it wrote on standard output.
run_app() { # [arguments]
    as_user "${SANITIZER_ENV[@]}" "$WORK/tintora" "$@"
}

# Whether the program asked for this in its Wayland log, e.g. 'xdg_toplevel@[0-9]*\.move('.
requested() { # pattern
    grep -q -- "-> $1" "$WORK/app.log"
}

# How often it asked for it.
requests() { # pattern
    grep -c -- "-> $1" "$WORK/app.log" || true
}

# Waits up to 5 s for it to ask for it more often than so many times.
wait_for_request() { # pattern times
    for _ in $(seq 50); do
        [ "$(requests "$1")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# Prints the geometry of the window whose title matches, after waiting up to 10 s for it.
wait_for_window() { # title-pattern
    local geometry
    for _ in $(seq 100); do
        geometry=$(window_geometry "$1")
        if [ -n "$geometry" ]; then
            sleep 0.3
            echo "$geometry"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

read_position() {
    read -r X Y WIDTH HEIGHT <<<"$(window_geometry '^TINTORA$')"
}

# The window's size in layout pixels, and that of what it draws at SCALE.
expect_window_size() { # width height what
    expect_eq "${WIDTH}x$HEIGHT" "$1x$2" "$3, in layout pixels"
    local width=$(($1 * SCALE)) height=$(($2 * SCALE))
    requested "wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, $width, $height," ||
        fail "$3: no $width x $height buffer was drawn"
    echo "ok: $3: a $width x $height buffer was drawn"
}

# One window, named as the program and its desktop entry.
expect_program_window() {
    expect_eq "$(window_count "true")" "1" "windows"
    expect_eq "$(window_count ".name == \"TINTORA\" and .app_id == \"$TINTORA_APP_ID\"")" "1" \
        "windows titled TINTORA with the app id $TINTORA_APP_ID"
}

# Starts a pointer tool, the compositor's driver's, that speaks the virtual pointer's commands on
# its standard input and answers on its standard output; sets POINTER_DEVICE_PID, POINTER_IN and
# POINTER_OUT.
start_pointer_tool() { # program [arguments]
    coproc POINTER { exec "${AS_USER[@]}" "$@" 2>>"$WORK/pointer.log"; }
    # Kept apart: bash forgets a coprocess's variables when it ends.
    POINTER_DEVICE_PID=$POINTER_PID
    POINTER_IN=${POINTER[1]}
    POINTER_OUT=${POINTER[0]}
}

stop_pointer() {
    [ -n "$POINTER_DEVICE_PID" ] || return 0
    { exec {POINTER_IN}>&-; } 2>/dev/null || true
    wait "$POINTER_DEVICE_PID" 2>/dev/null || true
    POINTER_DEVICE_PID=
}

# One command to an input tool through its two descriptors, answered "ok" once the compositor
# has it; the tool's name and log say what went wrong otherwise.
input_command() { # in-fd out-fd name log command...
    local reply=
    { echo "${*:5}" >&"$1" && read -r -t 10 reply <&"$2"; } 2>/dev/null || true
    [ "$reply" = ok ] || fail "the $3 did not do '${*:5}': $(cat "$4")"
}

pointer() { # command
    input_command "$POINTER_IN" "$POINTER_OUT" pointer "$WORK/pointer.log" "$@"
}

point_at_screen() { # x y
    pointer move "$1" "$2"
    sleep 0.05
}

point_at() { # x y
    point_at_screen $((X + $1)) $((Y + $2))
}

press() { # [button]
    pointer press "${1:-left}"
    sleep 0.1
}

release() { # [button]
    pointer release "${1:-left}"
    sleep 0.2
}

move_by() { # dx dy
    pointer by "$1" "$2"
    sleep 0.1
}

click_at_screen() { # x y [button]
    point_at_screen "$1" "$2"
    pointer press "${3:-left}"
    pointer release "${3:-left}"
    sleep 0.1
}

click_at() { # x y [button]
    click_at_screen $((X + $1)) $((Y + $2)) "${3:-}"
}

# Drags from a point of the layout by dx,dy. The program hands the drag to the compositor on
# the first motion, a single pixel, whichever the button, and the compositor moves the window
# from there on.
drag_from() { # x y dx dy [button]
    local moves button=${5:-left}
    moves=$(requests 'xdg_toplevel@[0-9]*\.move(')
    pointer move "$1" "$2"
    pointer press "$button"
    pointer by 1 1
    wait_for_request 'xdg_toplevel@[0-9]*\.move(' "$moves" || fail "no move was asked for"
    sleep 0.1
    pointer by $(($3 - 1)) $(($4 - 1))
    sleep 0.2
    pointer release "$button"
    sleep 0.3
    DRAG_HANDED_OVER=1
}

# The clipboard keepers (tintora-clipboard) serving this test's compositor, one id a line.
keepers() {
    local pid
    for pid in $(pgrep -f '/tintora-clipboard wayland '); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
            grep -qx "XDG_RUNTIME_DIR=$WORK/runtime" && echo "$pid"
    done
    true
}

pixel_at() { # x y
    snapshot
    shot_pixel "$1" "$2"
}

# Checks that the program asked to minimise its windows, 1 (the main window) or 2 (with the
# About window), since it started or was last checked.
expect_minimised() { # windows what
    wait_for_request 'xdg_toplevel@[0-9]*\.set_minimized()' $((MINIMISE_REQUESTS + $1 - 1)) ||
        fail "$2: the program did not ask to minimise $1 window(s)"
    MINIMISE_REQUESTS=$(requests 'xdg_toplevel@[0-9]*\.set_minimized()')
    echo "ok: $2: the program asked the compositor to minimise $1 window(s)"
}

# How many of the program's menus are open, submenus included: popups it made and has not
# destroyed.
open_menus() {
    echo $(($(requests 'xdg_surface@[0-9]*\.get_popup(') - $(requests 'xdg_popup@[0-9]*\.destroy(')))
}

# Waits for the About window; sets ABOUT_X and ABOUT_Y.
wait_for_about() {
    local geometry
    geometry=$(wait_for_window '^About') || fail "the About window did not appear"
    read -r ABOUT_X ABOUT_Y _ <<<"$geometry"
}

about_shown() {
    [ -n "$(window_geometry '^About')" ]
}

# Waits for the contrast window; sets CONTRAST_X, CONTRAST_Y, CONTRAST_WIDTH and CONTRAST_HEIGHT.
wait_for_contrast() {
    local geometry
    geometry=$(wait_for_window '^Контраст') || fail "the contrast window did not appear"
    read -r CONTRAST_X CONTRAST_Y CONTRAST_WIDTH CONTRAST_HEIGHT <<<"$geometry"
}

contrast_shown() {
    [ -n "$(window_geometry '^Контраст')" ]
}

# The About window is a dialog of the main window, and the active window.
expect_about_dialog() { # what
    expect_eq "$(focused_window_title)" "About — TINTORA" "$1: active window"
    requested 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' ||
        fail "$1: the About window was not made a dialog of the main window"
    echo "ok: $1: the About window is a dialog of the main window"
}

# Picking goes to the desktop portal, whose picker is the compositor's; the test backend
# answers in its place, on the session bus, for the programs started from now on.
prepare_picking() {
    start_portal_session "${TINTORA_PORTAL_BACKEND:?}"
    PICK=("$WORK/tintora" --pick --print)
}

# What the next pick takes: a six-digit code, or "cancel".
will_pick() { # code|cancel
    if [ "$1" = cancel ]; then
        answer cancel
    else
        answer colour "$(channel "${1:0:2}")" "$(channel "${1:2:2}")" "$(channel "${1:4:2}")"
    fi
}

channel() { # two hexadecimal digits: as a fraction of 1
    awk -v v=$((16#$1)) 'BEGIN { printf "%.6f", v / 255 }'
}

# The compositor's picker needs no gesture here: the backend has answered.
complete_pick() {
    true
}

# Picks once from the command line with --pick --print; sets STATUS, PICKED and ERRORS.
pick_from_command_line() {
    pick "${SANITIZER_ENV[@]}" QT_QPA_PLATFORM=wayland
}

# Starts another program, from a copy the test user can run, and waits for its window, whose
# title matches; the driver moves it aside (move_other_aside). Sets OTHER_X, OTHER_Y, OTHER_WIDTH
# and OTHER_HEIGHT, in layout pixels.
start_other() { # title-pattern program [arguments]
    OTHER_PATTERN=$1
    install -m 755 "$2" "$WORK/${2##*/}"
    "${AS_USER[@]}" QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland "$WORK/${2##*/}" "${@:3}" \
        >/dev/null 2>>"$WORK/other.log" &
    OTHER_PID=$!
    wait_for_window "$OTHER_PATTERN" >/dev/null || fail "the other program's window did not appear"
    move_other_aside
    sleep 0.3
    read -r OTHER_X OTHER_Y OTHER_WIDTH OTHER_HEIGHT <<<"$(window_geometry "$OTHER_PATTERN")"
    DROPS_BEFORE=$(requests 'wl_data_offer@[0-9]*\.finish(')
}

# Ends the other program and waits for its window to go.
stop_other() {
    kill "$OTHER_PID" 2>/dev/null || true
    wait "$OTHER_PID" 2>/dev/null || true
    OTHER_PID=
    for _ in $(seq 50); do
        [ -n "$(window_geometry "$OTHER_PATTERN")" ] || return 0
        sleep 0.1
    done
    fail "the other program's window did not go"
}

# Checks the action the program gave the last drop from the other program, "copy" or "ignore":
# a drop it takes it finishes. GTK names Copy as the action on Wayland even for one refused, so
# the other program's title tells nothing here.
expect_drop() { # copy|ignore what
    local finished
    finished=$(($(requests 'wl_data_offer@[0-9]*\.finish(') - DROPS_BEFORE))
    case $1 in
    copy) expect_eq "$finished" "1" "$2: drops finished" ;;
    ignore) expect_eq "$finished" "0" "$2: drops finished" ;;
    esac
}
