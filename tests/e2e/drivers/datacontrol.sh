# The clipboard verbs of drivers/x11.sh for a compositor with the data-control protocol (sway,
# KWin), through wl-clipboard. Sourced by such a compositor's driver.

clipboard() {
    as_user timeout 5 wl-paste --no-newline 2>/dev/null || true
}

clear_clipboard() {
    if [ -n "$CLIPBOARD_PID" ]; then
        kill "$CLIPBOARD_PID" 2>/dev/null || true
        wait "$CLIPBOARD_PID" 2>/dev/null || true
        CLIPBOARD_PID=
    fi
    as_user wl-copy --clear
}

# Offers a text on the clipboard, as another program would, until the next offer or copy.
offer_clipboard() { # text
    clear_clipboard
    "${AS_USER[@]}" wl-copy --foreground "$1" &
    CLIPBOARD_PID=$!
    for _ in $(seq 50); do
        [ "$(clipboard)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the clipboard did not take '$1'"
}

# What the clipboard's text is offered as, on one line: its forms alone, as Wayland has no
# targets of the selection's own (SELECTION_TARGETS).
SELECTION_TARGETS=
clipboard_types() {
    as_user timeout 5 wl-paste --list-types | paste -s -d ' '
}

# Pastes the clipboard's text in one of its forms.
paste_as() { # type
    as_user timeout 5 wl-paste --no-newline --type "$1"
}
