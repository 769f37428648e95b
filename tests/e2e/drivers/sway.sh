# The sway driver of the end-to-end tests: the real program in a private headless sway
# (sway-session.sh sets it up), driven as a person would with a virtual keyboard (wtype) and
# the tests' virtual pointer (tests/tools/wayland), its clipboard read and offered with
# wl-clipboard, its pixels read from grim's screenshots, its windows from sway's tree, and what it
# asked of the compositor read from its Wayland log (wayland.sh).
#
# Its verbs are those drivers/verbs.md declares for every driver; the scenarios in scenarios/
# use only those. Window points are in the program's own pixels, screen points in the layout's.
source "$(dirname "${BASH_SOURCE[0]}")/sway-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wayland.sh"
source "$(dirname "${BASH_SOURCE[0]}")/datacontrol.sh"

# "x y width height" of the first window whose title matches, in layout pixels.
window_geometry() { # title-pattern
    as_user swaymsg -t get_tree | jq -r --arg title "$1" \
        'first(.. | objects | select(.shell? and (.name // "" | test($title))))
         | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

window_count() { # jq condition on a window, e.g. '.app_id == "x"'
    as_user swaymsg -t get_tree | jq "[.. | objects | select(.shell?) | select($1)] | length"
}

focused_window_title() {
    as_user swaymsg -t get_tree | jq -r 'first(.. | objects | select(.shell? and .focused)).name'
}

# The output's scale: windows keep their size in layout pixels and draw with more pixels.
set_display_scale() { # scale
    stop_pointer
    as_user swaymsg output HEADLESS-1 scale "$1" >/dev/null
    SCALE=$1
}

# Starts the virtual pointer, a device that stays until stop_pointer; its absolute positions
# are in the layout's logical pixels, over every output.
start_pointer() {
    local size
    size=$(as_user swaymsg -t get_outputs |
        jq -r 'map(.rect) | "\(map(.x + .width) | max) \(map(.y + .height) | max)"')
    # shellcheck disable=SC2086 # the two numbers of the size
    start_pointer_tool "$WORK/virtual-pointer" $size
}

# A virtual keyboard that stays, typing nothing, so that the seat always has one: wtype makes a
# keyboard for each run and takes it away again, and a menu opened by a key closes as soon as
# the seat has no keyboard left.
start_keyboard() {
    "${AS_USER[@]}" wtype -s 86400000 &
    KEYBOARD_PID=$!
}

# Types with a new virtual keyboard of wtype's. With the one of start_keyboard on the seat the
# program keeps its own keyboard object, so no key is lost to its making.
keyboard() { # wtype arguments
    as_user wtype "$@"
    sleep 0.1
}

type_text() { # text
    keyboard "$1"
}

# Presses keys, each a key name or a combination such as ctrl+c, by their X key names.
key() { # keys...
    local combination part args=()
    for combination in "$@"; do
        local parts=() modifiers=()
        IFS=+ read -r -a parts <<<"$combination"
        for part in "${parts[@]:0:${#parts[@]}-1}"; do
            modifiers+=("$part")
            args+=(-M "$part")
        done
        args+=(-k "${parts[-1]}")
        for part in "${modifiers[@]}"; do
            args+=(-m "$part")
        done
    done
    keyboard "${args[@]}"
}

# Takes a screenshot of the main window into SHOT, at the output's scale.
snapshot() {
    as_user grim -g "$X,$Y ${WIDTH}x$HEIGHT" "$SHOT"
}

# sway leaves minimised windows as they are, so nothing needs to come back.
restore_window() {
    true
}

# Closes the focused window as the desktop does, by sway's kill.
close_by_desktop() {
    as_user swaymsg kill >/dev/null
}

# Floats the other program's window (start_other) at 40,40, clear of the main window.
move_other_aside() {
    as_user swaymsg "[pid=$OTHER_PID] floating enable, move position 40 40" >/dev/null
}

other_title() {
    as_user swaymsg -t get_tree | jq -r --arg title "$OTHER_PATTERN" \
        'first(.. | objects | select(.shell? and (.name // "" | test($title)))).name'
}
