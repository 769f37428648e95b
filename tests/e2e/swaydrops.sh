#!/usr/bin/env bash
# Drops under sway, dragged with the tests' virtual pointer: text from a Qt and a GTK text field
# is taken as a copy, so they keep it; colour data that is no opaque colour is refused.
# Usage: swaydrops.sh PROGRAM VIRTUAL_POINTER DESKTOP_ID DRAG_SOURCE GTK_SOURCE
source "$(dirname "$0")/swaylib.sh"
install -m 755 "$4" "$WORK/dragsource"
install -m 755 "$5" "$WORK/gtksource.py"
SOURCE_PID=
SOURCE='^(drag|gtk)source'

stop_source() {
    [ -n "$SOURCE_PID" ] || return 0
    kill "$SOURCE_PID" 2>/dev/null || true
    wait "$SOURCE_PID" 2>/dev/null || true
    SOURCE_PID=
    wait_for_no_window "$SOURCE" || fail "the drag source did not close"
}

# Starts a drag source as a floating window at 40,40; sets SX, SY, SWIDTH and SHEIGHT.
start_source() { # program arguments...
    "${AS_USER[@]}" QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland "$@" >/dev/null \
        2>>"$WORK/source.log" &
    SOURCE_PID=$!
    wait_for_window "$SOURCE" >/dev/null || fail "the drag source did not appear"
    as_user swaymsg "[pid=$SOURCE_PID] floating enable, move position 40 40" >/dev/null
    sleep 0.3
    read -r SX SY SWIDTH SHEIGHT <<<"$(window_geometry "$SOURCE")"
}

source_title() {
    as_user swaymsg -t get_tree | jq -r --arg title "$SOURCE" \
        'first(.. | objects | select(.shell? and (.name // "" | test($title)))).name'
}

# Drags from the middle of the source's window, where its text is, onto the swatch.
drag_onto_swatch() {
    pointer move $((SX + SWIDTH / 2)) $((SY + SHEIGHT / 2))
    sleep 0.2
    pointer press
    for _ in 1 2 3 4 5; do
        pointer by 4 4
        sleep 0.05
    done
    point_at 50 115
    sleep 0.3
    point_at 56 121
    sleep 0.5
    pointer release
    sleep 0.5
}

set_code() { # text
    offer_clipboard "$1"
    click_at 200 121
    keyboard -M ctrl v -m ctrl
    clear_clipboard
}

start_sway
start_app
start_pointer

for source in "$WORK/dragsource" "$WORK/gtksource.py"; do
    name=$(basename "$source" .py)
    set_code 000000
    start_source "$source" text '#abcdef'
    drag_onto_swatch
    expect_eq "$(copy_code)" "ABCDEF" "code after dragging #abcdef from $name"
    expect_eq "$(source_title)" "$name: #abcdef" "$name's text field after the drag"
    stop_source
done

# A drop TINTORA takes it finishes; GTK names Copy as the action on Wayland even for one it
# refused, so its title tells nothing here.
drops=$(requests 'wl_data_offer@[0-9]*\.finish(')
expect_eq "$drops" "2" "drops finished after the two text drags"
for payload in "010203 1" "00 8"; do
    set_code 1e90ff
    start_source "$WORK/gtksource.py" bytes $payload
    drag_onto_swatch
    expect_eq "$(copy_code)" "1E90FF" "code after dropping the colour data $payload"
    expect_eq "$(requests 'wl_data_offer@[0-9]*\.finish(')" "$drops" \
        "drops finished after the colour data $payload"
    stop_source
done
