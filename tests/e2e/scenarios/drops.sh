# shellcheck shell=bash
# Drops from other programs, dragged as a person drags: text from a Qt and a GTK text field,
# colours from a Qt and a GTK colour button, and colour data that is no colour. TINTORA only
# reads what is dropped, so the programs it came from keep it.
# The other programs are the tests' Qt and GTK drag sources (tests/tools/drop), from the environment
# CTest sets.

DRAG_SOURCE=${TINTORA_DRAG_SOURCE:?the path of tests/tools/drop\'s Qt drag source}
GTK_SOURCE=${TINTORA_GTK_SOURCE:?the path of tests/tools/drop\'s GTK drag source}
SOURCE_TITLE='^(drag|gtk)source'

set_code() { # text
    offer_clipboard "$1"
    click_at 200 121
    key ctrl+v
    clear_clipboard
}

# Starts a drag source and drags from it onto the swatch.
drag_onto_swatch() { # program [arguments]
    start_other "$SOURCE_TITLE" "$@"
    drag_from_other_to 56 121
}

start_app

# Text dragged out of a text field sets the colour, as a copy: the field keeps its text.
for source in "$DRAG_SOURCE" "$GTK_SOURCE"; do
    name=$(basename "$source" .py)
    set_code 000000
    drag_onto_swatch "$source" text '#abcdef'
    expect_eq "$(copy_code)" "ABCDEF" "code after dragging #abcdef from $name"
    expect_eq "$(other_title)" "$name: #abcdef" "$name's text field after the drag"
    expect_drop copy "text from $name"
    stop_other
done

# Colours dragged from a Qt and from a GTK colour button.
set_code 000000
drag_onto_swatch "$DRAG_SOURCE" colour '#1e90ff'
expect_eq "$(copy_code)" "1E90FF" "code after dragging Qt's colour #1e90ff"
expect_drop copy "Qt's colour"
stop_other
drag_onto_swatch "$GTK_SOURCE" colour 255 128 0
expect_eq "$(copy_code)" "FF8000" "code after dragging a GTK colour button's FF8000"
expect_drop copy "a GTK colour button's colour"
stop_other

# Colour data that is no opaque colour is refused, and the colour stays: data of the wrong
# length, and transparent black, eight zero bytes. GTK sends the bytes as they are.
for payload in "010203 1" "7f 100000" "00 8" "ffff80800000ff7f 1"; do
    set_code 1e90ff
    # shellcheck disable=SC2086 # the bytes and their count
    drag_onto_swatch "$GTK_SOURCE" bytes $payload
    expect_eq "$(copy_code)" "1E90FF" "code after dropping the colour data $payload"
    expect_drop ignore "the colour data $payload"
    stop_other
done

# Eight bytes of 0xFF, though, are opaque white in that data's four 16-bit channels.
drag_onto_swatch "$GTK_SOURCE" bytes ff 8
expect_eq "$(copy_code)" "FFFFFF" "code after dropping eight bytes of 0xFF"
expect_drop copy "eight bytes of 0xFF"
stop_other

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status"
