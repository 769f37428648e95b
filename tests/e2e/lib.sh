# Shared by the end-to-end tests: they drive the real program in a real X server with a
# window manager, as a person would. Source it with the program's path as $1.
set -euo pipefail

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
ASSETS="$(dirname "${BASH_SOURCE[0]}")/../../assets"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # actual expected what
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
    echo "ok: $3 = '$1'"
}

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

# Starts the program and waits for its main window; sets WID, X and Y.
start_app() {
    "$APP" &
    APP_PID=$!
    WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
    read_position
}

read_position() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

# Waits for the program to end; sets EXIT_STATUS.
wait_for_exit() {
    for _ in $(seq 150); do
        [ "$(awk '{print $3}' "/proc/$APP_PID/stat" 2>/dev/null)" = Z ] && break
        [ -d "/proc/$APP_PID" ] || break
        sleep 0.1
    done
    EXIT_STATUS=0
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=
}

# Waits for the About window; sets ABOUT_WID, ABOUT_X and ABOUT_Y.
wait_for_about() {
    ABOUT_WID=$(wait_for_window '^About') || fail "the About window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$ABOUT_WID" | sed 's/^/ABOUT_/')"
}

about_visible() {
    xdotool search --onlyvisible --name '^About' >/dev/null 2>&1
}

# Puts a stand-in for the desktop's URL opener first on PATH; it notes each URL in OPENED.
fake_url_opener() {
    FAKE_BIN=$(mktemp -d)
    OPENED="$FAKE_BIN/opened"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$OPENED" >"$FAKE_BIN/xdg-open"
    chmod +x "$FAKE_BIN/xdg-open"
    export PATH="$FAKE_BIN:$PATH"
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

# The colour of one pixel of a picture file as "r,g,b".
file_pixel() { # file x y
    convert "$1" -crop "1x1+$2+$3" -depth 8 \
        -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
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
