#!/usr/bin/env bash
# On two monitors of different scales, as a desktop sets them for Qt (QT_SCREEN_SCALE_FACTORS),
# the main window starts centred on the primary monitor at its scale, and moved to the other
# monitor in each way a person or the desktop moves it, it is whole at that monitor's scale and
# looks exactly as it does started there. Both ways round: the left monitor at the first scale
# and the right one at the second, and the other way.
# Usage: monitors.sh SCALE SCALE, in two-monitors-session.sh: DUMMY0 and DUMMY1, each
# 1024 x 768, side by side.
source "$(dirname "$0")/../drivers/x11.sh"

work=$(mktemp -d)
trap 'stop_app; rm -rf "$work"' EXIT
MONITOR_WIDTH=1024
MONITOR_HEIGHT=768

# Logical window pixels to screen pixels at a scale, rounded.
at() { # scale pixels
    awk -v s="$1" -v v="$2" 'BEGIN { printf "%d", v * s + 0.5 }'
}

# The scale of the monitor whose left edge is at x: DUMMY0's at 0, DUMMY1's on its right.
scale_at() { # x
    if [ "$1" -lt "$MONITOR_WIDTH" ]; then echo "$LEFT_SCALE"; else echo "$RIGHT_SCALE"; fi
}

# A window at x,y of width x height is wholly on the monitor whose left edge is at left, the
# size of the program's windows at that monitor's scale.
expect_window_whole_on() { # left what x y width height
    local scale
    scale=$(scale_at "$1")
    expect_eq "$5x$6" "$(at "$scale" 244)x$(at "$scale" 208)" "$2: size at scale $scale"
    expect_within_monitor "$@"
}

expect_within_monitor() { # left what x y width height
    [ "$3" -ge "$1" ] && [ $(($3 + $5)) -le $(($1 + MONITOR_WIDTH)) ] && [ "$4" -ge 0 ] &&
        [ $(($4 + $6)) -le "$MONITOR_HEIGHT" ] ||
        fail "$2: the window at $3,$4 is not wholly on the monitor at $1"
    echo "ok: $2: wholly on the monitor at $1"
}

# The main window is wholly on the monitor whose left edge is at left, at its scale.
expect_whole_on() { # left what
    read_position
    expect_window_whole_on "$1" "$2" "$X" "$Y" "$WIDTH" "$HEIGHT"
}

# The window as it shows now is, pixel for pixel, the one started on the monitor at left. The
# pointer is taken off it first; the text cursor may blink in one and not the other (52 pixels
# at scale 2).
expect_looks_started_on() { # left what
    xdotool mousemove 0 $((MONITOR_HEIGHT - 1))
    sleep 0.3
    snapshot
    expect_same_picture "$SHOT" "$work/started-at-$(scale_at "$1").png" "$2"
}

expect_same_picture() { # picture reference what
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$differing" -le 60 ] || fail "$3: $differing pixels differ from the window started there"
    echo "ok: $3: looks as the window started there ($differing pixels differ)"
}

# Opens the About window from the main window on the monitor at left: it is whole at that
# monitor's scale, exactly over the main window, as on a single monitor. Its picture is kept
# in ABOUT_SHOT.
open_about_on() { # left what
    ABOUT_SHOT=$work/about.png
    key F1
    wait_for_about
    expect_window_whole_on "$1" "$2: the About window" \
        "$ABOUT_X" "$ABOUT_Y" "$ABOUT_WIDTH" "$ABOUT_HEIGHT"
    read_position
    expect_eq "$ABOUT_X,$ABOUT_Y" "$X,$Y" "$2: the About window over the main window"
    xdotool mousemove 0 $((MONITOR_HEIGHT - 1))
    sleep 0.3
    import -window root -crop "${ABOUT_WIDTH}x$ABOUT_HEIGHT+$ABOUT_X+$ABOUT_Y" +repage "$ABOUT_SHOT"
}

close_about() {
    key Escape
    wait_for_no_about || fail "the About window did not close"
}

# Starts the program with the monitor at left primary: it is centred there, and its picture kept.
start_on() { # left
    local primary=DUMMY0
    [ "$1" = 0 ] || primary=DUMMY1
    xrandr --output "$primary" --primary
    start_app
    expect_whole_on "$1" "started with $primary primary"
    expect_eq "$X,$Y" "$(($1 + (MONITOR_WIDTH - WIDTH) / 2)),$(((MONITOR_HEIGHT - HEIGHT) / 2))" \
        "started with $primary primary: centred"
    xdotool mousemove 0 $((MONITOR_HEIGHT - 1))
    sleep 0.3
    snapshot
    cp "$SHOT" "$work/started-at-$(scale_at "$1").png"
}

quit_app() {
    kill "$APP_PID"
    wait_for_exit
}

# Drags the window by its background to the other monitor, with a button.
drag_across() { # button
    local scale dx
    scale=$(scale_at "$X")
    dx=$MONITOR_WIDTH
    [ "$X" -lt "$MONITOR_WIDTH" ] || dx=-$MONITOR_WIDTH
    drag_from $((X + $(at "$scale" 120))) $((Y + $(at "$scale" 170))) "$dx" 0 "$1"
    sleep 0.3
    read_position
}

# Sets POPUP_X, POPUP_Y, POPUP_WIDTH and POPUP_HEIGHT for the program's one shown window besides
# the main window: its menu or a tool tip.
read_popup() { # what
    local id
    for id in $(xdotool search --onlyvisible --class tintora); do
        if [ "$id" != "$WID" ]; then
            eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/POPUP_/')"
            return 0
        fi
    done
    fail "$1 did not show"
}

# The menu (Shift+F10) and the swatch's tool tip open wholly on the monitor at left, the main
# window's. Their sizes are kept, by the monitor's scale, in work/menu-at-SCALE and
# work/tooltip-at-SCALE.
open_popups_on() { # left
    local scale
    scale=$(scale_at "$1")
    xdotool windowactivate --sync "$WID"
    key shift+F10
    sleep 0.5
    read_popup "the menu"
    expect_within_monitor "$1" "the menu at scale $scale" \
        "$POPUP_X" "$POPUP_Y" "$POPUP_WIDTH" "$POPUP_HEIGHT"
    echo "$POPUP_WIDTH $POPUP_HEIGHT" >"$work/menu-at-$scale"
    key Escape
    xdotool mousemove $((X + $(at "$scale" 50))) $((Y + $(at "$scale" 120)))
    sleep 1.5
    read_popup "the swatch's tool tip"
    expect_within_monitor "$1" "the tool tip at scale $scale" \
        "$POPUP_X" "$POPUP_Y" "$POPUP_WIDTH" "$POPUP_HEIGHT"
    echo "$POPUP_WIDTH $POPUP_HEIGHT" >"$work/tooltip-at-$scale"
    xdotool mousemove 0 $((MONITOR_HEIGHT - 1))
    sleep 0.5
}

# The menu or the tool tip at a scale is the one at scale 1 grown by that scale, give or take
# two pixels of text laid out at that scale.
expect_popup_grown() { # name scale
    local width height reference_width reference_height
    read -r width height <"$work/$1-at-$2"
    read -r reference_width reference_height <"$work/$1-at-1"
    awk -v w="$width" -v h="$height" -v rw="$reference_width" -v rh="$reference_height" -v s="$2" '
        function off(a, b) { return a > b + 2 || a < b - 2 }
        BEGIN { exit off(w, rw * s) || off(h, rh * s) }' ||
        fail "the $1 at scale $2 is ${width}x$height, at 1 ${reference_width}x$reference_height"
    echo "ok: the $1 at scale $2 is ${width}x$height, at 1 ${reference_width}x$reference_height"
}

# Moves the window by the window manager's keyboard move, as a person does: openbox's window
# menu (Alt+Space), its Move, the arrow keys (8 screen pixels a press), and Return.
move_by_keyboard() { # Left|Right presses
    xdotool windowactivate --sync "$WID"
    key alt+space
    sleep 0.3
    key m
    xdotool key --delay 10 --repeat "$2" "$1"
    key Return
    sleep 0.5
}

for scales in "$1 $2" "$2 $1"; do
    read -r LEFT_SCALE RIGHT_SCALE <<<"$scales"
    export QT_SCREEN_SCALE_FACTORS="DUMMY0=$LEFT_SCALE;DUMMY1=$RIGHT_SCALE"
    echo "# DUMMY0 at scale $LEFT_SCALE, DUMMY1 at scale $RIGHT_SCALE"
    start_on $MONITOR_WIDTH
    open_about_on $MONITOR_WIDTH "opened on the primary monitor"
    cp "$ABOUT_SHOT" "$work/about-started-at-$RIGHT_SCALE.png"
    close_about
    quit_app
    start_on 0

    # Moved by the window manager (left button), then by the program itself (right, middle).
    for button in left right middle; do
        left=0
        [ "$X" -ge "$MONITOR_WIDTH" ] || left=$MONITOR_WIDTH
        drag_across "$button"
        expect_whole_on "$left" "dragged with the $button button"
        expect_looks_started_on "$left" "dragged with the $button button"
    done

    # The About window opened for the first time with the main window moved to the monitor
    # that is not the primary one looks as it does opened there on the primary one.
    open_about_on $MONITOR_WIDTH "opened on the other monitor"
    expect_same_picture "$ABOUT_SHOT" "$work/about-started-at-$RIGHT_SCALE.png" \
        "opened on the other monitor: the About window"
    close_about

    # Moved by the desktop, as a tiling rule or a script does.
    xdotool windowmove "$WID" 100 100
    sleep 0.5
    expect_whole_on 0 "moved by the desktop"
    expect_looks_started_on 0 "moved by the desktop"
    open_popups_on 0

    # Moved by the window manager's keyboard, across to the right monitor.
    move_by_keyboard Right $((MONITOR_WIDTH / 8))
    expect_whole_on $MONITOR_WIDTH "moved by the window manager's keyboard"
    expect_looks_started_on $MONITOR_WIDTH "moved by the window manager's keyboard"
    open_popups_on $MONITOR_WIDTH
    grown_scale=$LEFT_SCALE
    [ "$grown_scale" != 1 ] || grown_scale=$RIGHT_SCALE
    expect_popup_grown menu "$grown_scale"
    expect_popup_grown tooltip "$grown_scale"

    # The two monitors change places under the window, and back: it is on the other one, then
    # on its own again.
    for order in "DUMMY1 DUMMY0" "DUMMY0 DUMMY1"; do
        read -r left right <<<"$order"
        xrandr --output "$left" --pos 0x0 --output "$right" --pos "${MONITOR_WIDTH}x0"
        read -r LEFT_SCALE RIGHT_SCALE <<<"$RIGHT_SCALE $LEFT_SCALE"
        sleep 0.5
        expect_whole_on $MONITOR_WIDTH "$right moved under the window"
        expect_looks_started_on $MONITOR_WIDTH "$right moved under the window"
    done

    # The right monitor changes its mode under the window, and then is turned off: the window
    # comes back wholly on the left one.
    xrandr --addmode DUMMY1 800x600
    xrandr --output DUMMY1 --mode 800x600
    sleep 0.5
    read_position
    expect_eq "${WIDTH}x$HEIGHT" "$(at "$RIGHT_SCALE" 244)x$(at "$RIGHT_SCALE" 208)" \
        "after the monitor's mode changed: size at scale $RIGHT_SCALE"
    xrandr --output DUMMY1 --off
    sleep 0.5
    expect_whole_on 0 "its monitor turned off"
    expect_looks_started_on 0 "its monitor turned off"
    xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
    quit_app
done
