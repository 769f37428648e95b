# Shared by the end-to-end tests: they drive the real program in a real X server with a
# window manager, as a person would. Source it with the program's path as $1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: needs an X display with a window manager (scripts/with-x-session.sh)"
    exit 77
fi

APP=$1
APP_PID=
WID=
X=0
Y=0
WIDTH=0
HEIGHT=0

stop_app() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -f "$SHOT"
    [ -n "${FAKE_BIN:-}" ] && rm -rf "$FAKE_BIN"
    true
}
trap stop_app EXIT

# Prints the id of the shown window whose title matches, after waiting up to 10 s for it.
wait_for_window() { # title-pattern
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            sleep 0.3
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Starts the program, with any arguments given, and waits for its main window; sets WID, X and Y.
start_app() {
    "$APP" "$@" &
    APP_PID=$!
    WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
    read_position
}

read_position() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

# Waits for the About window; sets ABOUT_WID, ABOUT_X and ABOUT_Y.
wait_for_about() {
    ABOUT_WID=$(wait_for_window '^About') || fail "the About window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$ABOUT_WID" | sed 's/^/ABOUT_/')"
}

about_visible() {
    xdotool search --onlyvisible --name '^About' >/dev/null 2>&1
}

# Moves the pointer to a point of the main window, in its own pixels.
point_at() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.05
}

click_at() {
    point_at "$1" "$2"
    xdotool click 1
    sleep 0.1
}

# The colour of one screen pixel, given in window pixels, as "r,g,b".
pixel_at() {
    import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 \
        -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

# Takes a screenshot of the window into SHOT; shot_pixel then reads it in window pixels.
SHOT=$(mktemp --suffix=.png)
snapshot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOT"
}
shot_pixel() {
    file_pixel "$SHOT" "$1" "$2"
}

# The window manager's state of the main window: Normal or Iconic.
wm_state() {
    xprop -id "$WID" WM_STATE | sed -n 's/.*window state: //p'
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# Puts text on the clipboard. xclip stays behind to serve it, so it must not hold on to the
# test's output, which the test runner reads to its end.
offer_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
}

# Clicks the code field, copies it and prints what the clipboard holds.
copy_code() {
    click_at 200 121
    xdotool key ctrl+c
    sleep 0.2
    clipboard
}
