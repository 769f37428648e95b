# What every end-to-end test shares, under X11 and Wayland alike: the checks, the stand-in URL
# opener, reading pictures, and the verbs every driver builds on. A driver (x11.sh, sway.sh,
# gnome.sh, kde.sh, and wine.sh through x11.sh) sources it and adds the verbs that talk to its
# display server; drivers/verbs.md declares them all.
#
# IMAGECHECK is the tests' picture reader (tests/tools/imagecheck), from the environment CTest sets.

ASSETS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../assets" && pwd)"
IMAGECHECK=${TINTORA_IMAGECHECK:?the path of tests/tools/imagecheck\'s program}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # actual expected what
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
    echo "ok: $3 = '$1'"
}

# The colour of pixels of a picture file as "r,g,b", one point after the other on one line.
file_pixel() { # file x y [x y ...]
    local pixels
    pixels=$("$IMAGECHECK" pixel "$@") || fail "cannot read the pixels $* of a picture"
    paste -s -d ' ' <<<"$pixels"
}

# The colours of pixels of the last snapshot, in its own pixels.
shot_pixel() { # x y [x y ...]
    file_pixel "$SHOT" "$@"
}

# The four pixels of the 2 x 2 block that one window pixel (x, y) becomes at scale 2.
block_points() { # x y
    local x=$(($1 * 2)) y=$(($2 * 2))
    echo "$x $y $((x + 1)) $y $x $((y + 1)) $((x + 1)) $((y + 1))"
}

# At display scale 2 each glyph pixel is a whole 2 x 2 block of the window's snapshot, and the
# background around it comes from the 2x picture.
expect_whole_glyph_blocks() {
    # shellcheck disable=SC2046 # the points' numbers
    {
        expect_eq "$(shot_pixel $(block_points 230 6))" "98,98,98 98,98,98 98,98,98 98,98,98" \
            "close glyph ink block"
        expect_eq "$(shot_pixel $(block_points 233 10))" "98,98,98 98,98,98 98,98,98 98,98,98" \
            "close glyph centre block"
        expect_eq "$(shot_pixel $(block_points 229 6))" \
            "$(file_pixel "$ASSETS/main@2x.png" $(block_points 229 6))" \
            "background block through the close glyph"
        expect_eq "$(shot_pixel $(block_points 216 14))" \
            "103,102,102 103,102,102 103,102,102 103,102,102" "minimise glyph ink block"
    }
}

# Drags a point of the main window by dx,dy with a button (left unless given); see drag_from.
drag_window() { # x y dx dy [button]
    drag_from $((X + $1)) $((Y + $2)) "$3" "$4" "${5:-left}"
}

# Whether a drag with this button moves the window: with every button, unless the driver says
# otherwise for its desktop.
desktop_moves_with() { # button
    true
}

# Whether a copy outlives the program kept by tintora-clipboard: unless the driver says that its
# desktop keeps copies itself instead (and then has expect_copy_kept_by_desktop).
keeper_keeps_copies() {
    true
}

# Reads the window's place again and checks that the last drag, of dx,dy from start-x,start-y,
# moved it so: exactly, or, where the window manager or compositor took over the move
# (DRAG_HANDED_OVER, set by drag_from), by one pixel less each way, as it took over after the
# drag's first motion of one pixel. Sets MOVED.
expect_moved_by() { # dx dy start-x start-y what
    read_position
    MOVED="$((X - $3)),$((Y - $4))"
    [ "$MOVED" = "$1,$2" ] ||
        { [ "$DRAG_HANDED_OVER" = 1 ] && [ "$MOVED" = "$(($1 - 1)),$(($2 - 1))" ]; } ||
        fail "$5: the window moved by $MOVED for a drag of $1,$2"
    echo "ok: $5 moved the window by $MOVED"
}

# Whether one of the program's menus is open.
menu_open() {
    [ "$(open_menus)" -gt 0 ]
}

# Waits up to 3 s for so many of the program's menus to be open (one unless given), a submenu
# in its menu counting as two, and a moment for the last to take the keyboard.
wait_for_menu() { # [count]
    for _ in $(seq 30); do
        if [ "$(open_menus)" -ge "${1:-1}" ]; then
            sleep 0.1
            return 0
        fi
        sleep 0.1
    done
    fail "fewer than ${1:-1} menus opened"
}

# Waits up to 5 s for the About window to go.
wait_for_no_about() {
    for _ in $(seq 50); do
        about_shown || return 0
        sleep 0.1
    done
    return 1
}

# Puts a stand-in for the desktop's URL opener first on PATH; it notes each URL in OPENED.
fake_url_opener() {
    FAKE_BIN=$(mktemp -d)
    OPENED="$FAKE_BIN/opened"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$OPENED" >"$FAKE_BIN/xdg-open"
    chmod +x "$FAKE_BIN/xdg-open"
    : >"$OPENED"
    export PATH="$FAKE_BIN:$PATH"
}

# The URLs opened so far, on one line.
opened_urls() {
    paste -s -d ' ' "$OPENED"
}

# Waits up to 5 s for so many URLs to be opened.
wait_for_urls() { # count
    for _ in $(seq 50); do
        [ "$(wc -l <"$OPENED")" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program started as APP_PID to end; sets EXIT_STATUS.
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

# Clicks a field at a point of the main window, copies it and prints what the clipboard then
# holds.
copy_field() { # x y
    clear_clipboard
    click_at "$1" "$2"
    key ctrl+c
    local text=
    for _ in $(seq 30); do
        text=$(clipboard)
        [ -n "$text" ] && break
        sleep 0.1
    done
    echo "$text"
}

copy_code() {
    copy_field 200 121
}

# Copies the colour from the context menu, by its item: 1 the code, 2 #code, 3 rgb(), 4 hsl().
copy_from_menu() { # item
    local downs=()
    for _ in $(seq "$1"); do downs+=(Down); done
    click_at 120 170 right
    wait_for_menu
    key "${downs[@]}" Return
}

# Closes the program by its close button and waits for it to end.
close_app() {
    click_at 233 10
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "exit status"
}

# Waits up to 3 s for the clipboard to hold a text; prints what it holds then.
wait_for_clipboard() { # text
    local text
    for _ in $(seq 30); do
        text=$(clipboard)
        [ "$text" = "$1" ] && break
        sleep 0.1
    done
    echo "$text"
}

# Drags from the middle of the other program's window (start_other), where what it offers is,
# to a point of the main window, in small steps as a hand does.
drag_from_other_to() { # x y
    point_at_screen $((OTHER_X + OTHER_WIDTH / 2)) $((OTHER_Y + OTHER_HEIGHT / 2))
    sleep 0.2
    press
    for _ in 1 2 3 4 5; do
        move_by 4 4
    done
    point_at $(($1 - 6)) $(($2 - 6))
    sleep 0.3
    point_at "$1" "$2"
    sleep 0.5
    release
    sleep 0.3
}

# Waits up to 2 s for so many clipboard keepers (tintora-clipboard) to serve the display;
# prints their ids.
wait_for_keepers() { # count
    for _ in $(seq 20); do
        [ "$(keepers | wc -l)" -eq "$1" ] && break
        sleep 0.1
    done
    keepers
}

# Ends the keepers a test left serving its display, which would otherwise outlive it.
stop_keepers() {
    local pid
    for pid in $(keepers); do
        kill "$pid" 2>/dev/null || true
    done
}
