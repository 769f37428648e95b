#!/usr/bin/env bash
# Drops from other programs, dragged as a person drags: text from a Qt and a GTK text field,
# colours from a Qt and a GTK colour button, and colour data that is no colour. TINTORA only
# reads what is dropped, so the programs it came from keep it.
# Arguments: the program, the tests' Qt drag source, the tests' GTK drag source.
source "$(dirname "$0")/lib.sh"

DRAG_SOURCE=$2
GTK_SOURCE=$3
SOURCE_PID=
trap 'stop_source; stop_app' EXIT

stop_source() {
    [ -n "$SOURCE_PID" ] && kill "$SOURCE_PID" 2>/dev/null || true
    [ -n "$SOURCE_PID" ] && wait "$SOURCE_PID" 2>/dev/null || true
    SOURCE_PID=
}

# Starts a drag source and waits for its window; sets SOURCE_WID.
start_source() { # program arguments...
    "$@" >/dev/null 2>&1 &
    SOURCE_PID=$!
    SOURCE_WID=$(wait_for_window '^(drag|gtk)source') || fail "the drag source did not appear"
}

source_title() {
    xdotool getwindowname "$SOURCE_WID"
}

# Drags from the middle of the source's window, where its text is, onto the swatch, in small steps as a hand does.
drag_onto_swatch() {
    local SX SY SWIDTH SHEIGHT
    eval "$(xdotool getwindowgeometry --shell "$SOURCE_WID" | sed 's/^/S/')"
    xdotool mousemove $((SX + SWIDTH / 2)) $((SY + SHEIGHT / 2))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.2
    for step in 4 8 12 16 20; do
        xdotool mousemove $((SX + SWIDTH / 2 + step)) $((SY + SHEIGHT / 2 + step))
        sleep 0.05
    done
    sleep 0.3
    point_at 50 115
    sleep 0.3
    point_at 56 121
    sleep 0.5
    xdotool mouseup 1
    sleep 0.5
}

set_code() { # text
    offer_clipboard "$1"
    click_at 200 121
    xdotool key ctrl+v
    sleep 0.2
}

start_app

# Text dragged out of a text field sets the colour; the field keeps its text.
for source in "$DRAG_SOURCE" "$GTK_SOURCE"; do
    set_code 000000
    start_source "$source" text '#abcdef'
    drag_onto_swatch
    expect_eq "$(copy_code)" "ABCDEF" "code after dragging #abcdef from $(basename "$source" .py)"
    name=$(basename "$source" .py)
    expect_eq "$(source_title)" "$name: #abcdef" "$name's text field after the drag"
    stop_source
done

# Colours dragged from a Qt and from a GTK colour button.
set_code 000000
start_source "$DRAG_SOURCE" colour '#1e90ff'
drag_onto_swatch
expect_eq "$(copy_code)" "1E90FF" "code after dragging Qt's colour #1e90ff"
expect_eq "$(source_title)" "dragsource: copy" "action Qt's colour drag was given"
stop_source
start_source "$GTK_SOURCE" colour 255 128 0
drag_onto_swatch
expect_eq "$(copy_code)" "FF8000" "code after dragging a GTK colour button's FF8000"
stop_source

# Colour data that is no opaque colour is refused, and the colour stays: data of the wrong
# length, and transparent black, eight zero bytes. GTK sends the bytes as they are.
for payload in "010203 1" "7f 100000" "00 8" "ffff80800000ff7f 1"; do
    set_code 1e90ff
    start_source "$GTK_SOURCE" bytes $payload
    drag_onto_swatch
    expect_eq "$(copy_code)" "1E90FF" "code after dropping the colour data $payload"
    expect_eq "$(source_title)" "gtksource: ignore" "action given to the colour data $payload"
    stop_source
done

# Eight bytes of 0xFF, though, are opaque white in that data's four 16-bit channels.
start_source "$GTK_SOURCE" bytes ff 8
drag_onto_swatch
expect_eq "$(copy_code)" "FFFFFF" "code after dropping eight bytes of 0xFF"
expect_eq "$(source_title)" "gtksource: copy" "action given to eight bytes of 0xFF"
stop_source
