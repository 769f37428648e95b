# Checks and stand-ins shared by every end-to-end test, under X11 and Wayland alike.

ASSETS="$(dirname "${BASH_SOURCE[0]}")/../../assets"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # actual expected what
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
    echo "ok: $3 = '$1'"
}

# The colour of one pixel of a picture file as "r,g,b".
file_pixel() { # file x y
    convert "$1" -crop "1x1+$2+$3" -depth 8 \
        -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

# At display scale 2 each glyph pixel is a whole 2 x 2 block of the window's screenshot, read
# with shot_pixel, and the background around it comes from the 2x picture.
expect_whole_glyph_blocks() {
    expect_eq "$(block 230 6)" "98,98,98 98,98,98 98,98,98 98,98,98" "close glyph ink block"
    expect_eq "$(block 233 10)" "98,98,98 98,98,98 98,98,98 98,98,98" "close glyph centre block"
    expect_eq "$(block 229 6)" "$(background_block 229 6)" "background block through the close glyph"
    expect_eq "$(block 216 14)" "103,102,102 103,102,102 103,102,102 103,102,102" \
        "minimise glyph ink block"
}

block() { # x y: the four screenshot pixels of one glyph pixel, in 1x window pixels
    local x=$(($1 * 2)) y=$(($2 * 2))
    echo "$(shot_pixel $x $y) $(shot_pixel $((x + 1)) $y) $(shot_pixel $x $((y + 1))) $(shot_pixel $((x + 1)) $((y + 1)))"
}

background_block() {
    local x=$(($1 * 2)) y=$(($2 * 2)) picture="$ASSETS/main@2x.png"
    echo "$(file_pixel "$picture" $x $y) $(file_pixel "$picture" $((x + 1)) $y) $(file_pixel "$picture" $x $((y + 1))) $(file_pixel "$picture" $((x + 1)) $((y + 1)))"
}

# Reads the window's place again and checks that a drag of dx,dy from start-x,start-y moved it
# so: exactly, or by one pixel less each way where the window manager or compositor took over
# after the drag's first motion of one pixel. Sets MOVED.
expect_moved_by() { # dx dy start-x start-y what
    read_position
    MOVED="$((X - $3)),$((Y - $4))"
    [ "$MOVED" = "$1,$2" ] || [ "$MOVED" = "$(($1 - 1)),$(($2 - 1))" ] ||
        fail "$5: the window moved by $MOVED for a drag of $1,$2"
    echo "ok: $5 moved the window by $MOVED"
}

# Puts a stand-in for the desktop's URL opener first on PATH; it notes each URL in OPENED.
fake_url_opener() {
    FAKE_BIN=$(mktemp -d)
    OPENED="$FAKE_BIN/opened"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$OPENED" >"$FAKE_BIN/xdg-open"
    chmod +x "$FAKE_BIN/xdg-open"
    export PATH="$FAKE_BIN:$PATH"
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
