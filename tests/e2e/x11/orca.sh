#!/usr/bin/env bash
# What Orca says in the contrast window, heard through its debug log: the ratio and the verdicts
# as the window opens, and again each time its background is swapped, typed, pasted or picked,
# with the focus staying in the background's field. Run in an X session and on a session bus of
# its own (scripts/with-x-session.sh, dbus-run-session), with Orca on that bus's AT-SPI bus.
source "$(dirname "$0")/../drivers/x11.sh"
command -v orca >/dev/null || { echo "SKIP: needs Orca"; exit 77; }
# A PID namespace of its own; one that is not root needs a user namespace to make it.
namespaces=(--pid --fork --mount-proc --kill-child)
[ "$(id -u)" = 0 ] || namespaces=(--user --map-current-user "${namespaces[@]}")
unshare "${namespaces[@]}" true || { echo "SKIP: needs a PID namespace (unshare)"; exit 77; }

# What Orca says at each step, in the language the program and Orca are run in, from white text
# on a white background: #777777 typed as the background (4.478:1, short of AA), the colours
# swapped, navy pasted, #102030 picked (said again as the focus comes back to the field).
if [ "${LANGUAGE:-}" = en ]; then
    DIALOG_NAME=Contrast
    HEARD=(
        "opened|1.00:1; meets none of WCAG 2.2's levels; APCA Lc 0.0"
        "type|4.47:1; meets AA for large text, 1.4.11 for interface components; APCA Lc -76.6"
        "swap|4.47:1; meets AA for large text, 1.4.11 for interface components; APCA Lc 71.1"
        "paste|3.57:1; meets AA for large text, 1.4.11 for interface components; APCA Lc -26.6"
        "pick|3.68:1; meets AA for large text, 1.4.11 for interface components; APCA Lc -28.5"
    )
else
    DIALOG_NAME=Контраст
    HEARD=(
        "opened|1.00:1; не выполнено ни одно требование WCAG 2.2; APCA Lc 0.0"
        "type|4.47:1; выполнено: AA для крупного текста, 1.4.11 для элементов интерфейса; APCA Lc -76.6"
        "swap|4.47:1; выполнено: AA для крупного текста, 1.4.11 для элементов интерфейса; APCA Lc 71.1"
        "paste|3.57:1; выполнено: AA для крупного текста, 1.4.11 для элементов интерфейса; APCA Lc -26.6"
        "pick|3.68:1; выполнено: AA для крупного текста, 1.4.11 для элементов интерфейса; APCA Lc -28.5"
    )
fi

export HOME=$DRIVER_WORK/home XDG_CONFIG_HOME=$DRIVER_WORK/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
ORCA_LOG=$DRIVER_WORK/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately &
BUS_PID=$!
# Orca writes its debug log line by line only to a terminal: script(1) gives it one, and writes
# what it says to the log as it says it (its input is kept open: at its end script stops reading
# the terminal). Orca will not start beside another of the same user, so it runs where it sees no
# other process: a PID namespace, all of it ended with its first process.
unshare "${namespaces[@]}" sh -c \
    "sleep infinity | script -qfec \"orca -u '$DRIVER_WORK/orca' --debug-file /dev/stdout\" '$ORCA_LOG'" \
    >/dev/null 2>&1 &
ORCA_PID=$!
trap 'kill "$ORCA_PID" "$BUS_PID" 2>/dev/null || true; stop_app' EXIT

# What Orca said after line SINCE of its log, one utterance a line.
heard_since() { # since
    tail -n "+$(($1 + 1))" "$ORCA_LOG" 2>/dev/null |
        sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \?\({.*}\)\?\r\?$/\1/p"
}

# Waits up to 10 s for Orca to say, after line SINCE of its log, an utterance holding TEXT.
expect_heard() { # since text what
    for _ in $(seq 100); do
        heard_since "$1" | grep -qF -- "$2" && { echo "ok: $3: Orca said '$2'"; return; }
        sleep 0.1
    done
    fail "$3: Orca did not say '$2'; it said: $(heard_since "$1" | paste -s -d '|')"
}

log_length() {
    wc -l <"$ORCA_LOG"
}

for _ in $(seq 100); do
    [ -n "$(heard_since 0)" ] && break
    sleep 0.1
done
[ -n "$(heard_since 0)" ] || fail "Orca did not start"

prepare_picking
will_pick 102030
since=$(log_length)
start_app --color FFFFFF
xdotool windowactivate --sync "$WID"
expect_heard "$since" TINTORA "the main window shown"

for step in "${HEARD[@]}"; do
    action=${step%%|*}
    said=${step#*|}
    since=$(log_length)
    case $action in
    opened)
        key F2
        expect_heard "$since" "$DIALOG_NAME" "the window opened"
        ;;
    swap) key ctrl+r ;;
    type)
        key ctrl+a
        type_text '#777777'
        ;;
    paste)
        offer_clipboard navy
        key ctrl+a ctrl+v
        ;;
    pick)
        key ctrl+p
        complete_pick
        ;;
    esac
    expect_heard "$since" "$said" "$action"
done
