# shellcheck shell=bash
# Picking a colour from the screen, by whichever path the display server offers: from the
# command line, once and then cancelled; with Ctrl+P and from the menu in the window.

# Waits for the code to become the one picked: the pick ends after the gesture.
expect_picked() { # code what
    local code
    for _ in $(seq 10); do
        code=$(copy_code)
        [ "$code" = "$1" ] && break
    done
    expect_eq "$code" "$1" "$2"
}

prepare_picking
will_pick 3380FF
pick_from_command_line
expect_eq "$STATUS:$PICKED" "0:3380FF" "exit status and output of --pick --print"
will_pick cancel
pick_from_command_line
expect_eq "$STATUS:$PICKED:$ERRORS" "1::" \
    "exit status, output and error output of --pick --print cancelled"

start_app
will_pick CC3366
key ctrl+p
complete_pick
expect_picked CC3366 "code after picking with Ctrl+P"

# The menu's pick item is the fourth from the bottom.
will_pick 1E90FF
click_at 120 170 right
wait_for_menu
key Up Up Up Up Return
complete_pick
expect_picked 1E90FF "code after picking from the menu"

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after picking"
