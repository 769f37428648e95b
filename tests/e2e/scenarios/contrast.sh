# shellcheck shell=bash
# The contrast window as a person uses it: opened by F2 and from the menu, dragged aside from the
# main window, which it follows; its background typed, pasted, picked and swapped, as its samples show;
# closed by its button and by Escape, its background kept for the next opening.

# The colour of a pixel of the contrast window, in its own pixels.
contrast_pixel_at() { # x y
    local X=$CONTRAST_X Y=$CONTRAST_Y WIDTH=$CONTRAST_WIDTH HEIGHT=$CONTRAST_HEIGHT
    pixel_at "$1" "$2"
}

# The samples: the main window's colour on the background (left), and the reverse (right).
expect_samples() { # text-rgb background-rgb what
    local shown
    for _ in $(seq 20); do
        shown="$(contrast_pixel_at 10 30) $(contrast_pixel_at 126 30)"
        [ "$shown" = "$2 $1" ] && break
        sleep 0.1
    done
    expect_eq "$shown" "$2 $1" "$3: the samples' backgrounds"
}

prepare_picking
start_app --color 777777
key F2
wait_for_contrast
expect_samples "119,119,119" "255,255,255" "opened by F2, on white"
# Where the desktop puts it over the main window (sway), it is dragged aside by its picture.
point_at_screen $((CONTRAST_X + 60)) $((CONTRAST_Y + 192))
sleep 0.3
drag_from $((CONTRAST_X + 60)) $((CONTRAST_Y + 192)) 260 0
wait_for_contrast

# The main window's colour, followed as it changes.
click_at 40 43
type_text 0
key Tab
expect_samples "0,119,119" "255,255,255" "the main window's red set to 0"

# The background: typed, then pasted, into its field.
click_at_screen $((CONTRAST_X + 90)) $((CONTRAST_Y + 91))
key ctrl+a
type_text navy
expect_samples "0,119,119" "0,0,128" "navy typed"
offer_clipboard 'background: coral;'
key ctrl+a ctrl+v
expect_samples "0,119,119" "255,127,80" "a declaration pasted"

# Picked from the screen by its hot spot, and swapped with the main window's colour by Ctrl+R.
will_pick 1E90FF
click_at_screen $((CONTRAST_X + 205)) $((CONTRAST_Y + 91))
complete_pick
expect_samples "0,119,119" "30,144,255" "picked"
key ctrl+r
expect_samples "30,144,255" "0,119,119" "swapped"
expect_eq "$(copy_code)" "1E90FF" "the main window's code after the swap"

# Closed by its button; opened from the menu, its background as it was; Escape closes it.
click_at_screen $((CONTRAST_X + 233)) $((CONTRAST_Y + 10))
sleep 0.3
! contrast_shown || fail "the contrast window is still shown after its close button"
click_at 120 170 right
wait_for_menu
key Up Up Return
wait_for_contrast
expect_samples "30,144,255" "0,119,119" "opened again from the menu"
key Escape
sleep 0.3
! contrast_shown || fail "Escape did not close the contrast window"
echo "ok: the contrast window closed by its button and by Escape"

click_at 233 10
wait_for_exit
expect_eq "$EXIT_STATUS" "0" "exit status after the contrast window"
