# Sourced by the picking tests: what tests/tools/pick's pattern program draws where, and picks whose
# output goes to $work/out, from a start_pick the test defines (it sets PICK_PID) to their end.

# The pattern's pixel at x,y of a pattern width pixels wide, as a six-digit code: its left half
# a one-pixel checkerboard of 123456 and EDCBA9, its right half each pixel spelling its position.
pattern_code() { # x y width
    if [ "$1" -lt $(($3 / 2)) ]; then
        (( ($1 + $2) % 2 == 0 )) && echo 123456 || echo EDCBA9
    else
        printf '%02X%02X%02X\n' $(($1 & 255)) $(($2 & 255)) $(((($1 >> 8) << 4) | ($2 >> 8)))
    fi
}

# A six-digit code's channels, separated by separator (a space unless given).
code_channels() { # code [separator]
    local separator=${2:- }
    echo "$((16#${1:0:2}))$separator$((16#${1:2:2}))$separator$((16#${1:4:2}))"
}

code_of() { # r g b
    printf '%02X%02X%02X\n' "$1" "$2" "$3"
}

# The colour lcms2's transicc makes of a device colour on a monitor with the ICC profile: the
# sRGB colour a pick there takes, relative colorimetric.
converted() { # profile r g b
    local profile=$1
    shift
    echo "$*" | transicc -i "$profile" -o '*sRGB' -t1 -s -q -n 2>/dev/null | tail -n 1 |
        awk '{ printf "%02X%02X%02X\n", $1, $2, $3 }'
}

# The width of what the loupe's code strip writes under its pixels, the pointer at x,y: wider
# with the word that says the monitor's profile was applied than the code alone.
strip_ink_width() { # x y
    xdotool mousemove "$1" "$2"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$LOUPE")"
    # Inside the loupe's frame, two pixels wide.
    import -window root -crop "$((WIDTH - 4))x$((HEIGHT - 122))+$((X + 2))+$((Y + 120))" +repage \
        "$SHOT"
    convert "$SHOT" -fuzz 30% -trim -format '%w' info:
}

# Waits for the pick to end; sets PICK_STATUS and PICKED.
finish_pick() {
    timeout 10 tail --pid="$PICK_PID" -f /dev/null || fail "the pick did not end"
    PICK_STATUS=0
    wait "$PICK_PID" || PICK_STATUS=$?
    PICK_PID=
    PICKED=$(tr -d '\r' <"$work/out") # Windows ends the line with CR LF
}

# Moves the pointer to x,y during a pick and waits for the loupe to follow it: once it has moved,
# the program has seen the pointer move (Wine sees it later than the X server).
move_pointer_seen() { # x y
    local before
    before=$(xdotool getwindowgeometry "$LOUPE" | grep Position)
    xdotool mousemove "$1" "$2"
    # A loaded machine's Wine can take seconds.
    for _ in $(seq 100); do
        [ "$(xdotool getwindowgeometry "$LOUPE" | grep Position)" != "$before" ] && break
        sleep 0.05
    done
    sleep 0.1
}

# A click at x,y takes the pattern's pixel there (pattern_code_at, as the test places the pattern).
pick_by_mouse() { # x y
    start_pick
    move_pointer_seen "$1" "$2"
    xdotool click 1
    finish_pick
    expect_eq "$PICK_STATUS:$PICKED" "0:$(pattern_code_at "$1" "$2")" "click at $1,$2"
}

# The picks of pick.sh and pick-average.sh over the pattern of the whole screen: reads their
# arguments (PATTERN SCALE PICK-COMMAND...) into PATTERN, PICK_SCALE and PICK, and shows the
# pattern, drawn at scale 1 so that its pixels are the screen's; sets SCREEN_WIDTH, SCREEN_HEIGHT
# and HALF.
show_pattern() { # PATTERN SCALE PICK-COMMAND...
    PATTERN=$1
    PICK_SCALE=$2
    shift 2
    PICK=("$@")
    PICK_OPTIONS=()
    PICK_PID=
    work=$(mktemp -d)
    trap 'stop_pick; stop_app' EXIT
    env -u QT_SCALE_FACTOR "$PATTERN" &
    APP_PID=$!
    wait_for_window '^TINTORA pick pattern$' >/dev/null || fail "the pattern did not appear"
    read -r SCREEN_WIDTH SCREEN_HEIGHT < <(xdotool getdisplaygeometry)
    HALF=$((SCREEN_WIDTH / 2))
}
stop_pick() {
    [ -n "$PICK_PID" ] && kill "$PICK_PID" 2>/dev/null || true
    rm -rf "$work"
}
pattern_code_at() { # x y
    pattern_code "$1" "$2" "$SCREEN_WIDTH"
}
# Starts one pick, with PICK_OPTIONS, and waits for its loupe; sets LOUPE.
start_pick() {
    QT_SCALE_FACTOR=$PICK_SCALE "${PICK[@]}" "${PICK_OPTIONS[@]}" >"$work/out" &
    PICK_PID=$!
    wait_for_loupe
}
