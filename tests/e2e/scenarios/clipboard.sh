# shellcheck shell=bash
# Colours in and out as a person moves them: pasted into a field and into the code, copied from
# the context menu in each form, pasted and minimised from the menu opened from the keyboard.

start_app

# A number another program put on the clipboard pastes into a field.
offer_clipboard 64
click_at 40 91
key ctrl+v
expect_eq "$(copy_code)" "000040" "code after pasting 64 into blue"

# A colour pasted into the code field sets all three channels.
offer_clipboard ' #1e90ff '
click_at 200 121
key ctrl+v
expect_eq "$(copy_code)" "1E90FF" "code after pasting #1e90ff"
expect_eq "$(copy_field 40 67)" "144" "green field after pasting"
expect_eq "$(copy_field 40 91)" "255" "blue field after pasting"
expect_eq "$(pixel_at 56 121)" "30,144,255" "swatch after pasting"

# Text that is no colour changes nothing, pasted by either key.
for paste in shift+Insert ctrl+v; do
    offer_clipboard 'rgba(1, 2, 3, 0.5)'
    click_at 200 121
    key "$paste"
    expect_eq "$(copy_code)" "1E90FF" "code after pasting an alpha colour by $paste"
done

# The context menu, opened by a right click, copies the colour in each form.
forms=("1E90FF" "#1E90FF" "rgb(30, 144, 255)" "hsl(209.6, 100%, 55.9%)")
for i in 0 1 2 3; do
    offer_clipboard 'x'
    copy_from_menu $((i + 1))
    expect_eq "$(wait_for_clipboard "${forms[$i]}")" "${forms[$i]}" "menu item $((i + 1)) copied"
done

# From the keyboard, the Menu key or Shift+F10, then the paste item: Up from the top wraps to
# the last item, About, and the paste is four above it.
for menu_key in Menu shift+F10; do
    offer_clipboard 'coral'
    key "$menu_key"
    wait_for_menu
    key Up Up Up Up Up Return
    expect_eq "$(copy_code)" "FF7F50" "code after the menu's paste by $menu_key"
    offer_clipboard 'navy'
    click_at 200 121
    key ctrl+v
done

# The menu's own hsl, copied around with its declaration, pastes back; "Копировать как" below the
# four copies writes the other forms, 0x first.
offer_clipboard 'color: hsl(30.1, 100%, 50%);'
click_at 200 121
key ctrl+v
expect_eq "$(copy_code)" "FF8000" "code after pasting a declaration with the menu's hsl"
click_at 120 170 right
wait_for_menu
key Down Down Down Down Down Right
wait_for_menu 2
key Return
expect_eq "$(wait_for_clipboard 0xFF8000)" "0xFF8000" "Копировать как: its first form"

# Minimising from the keyboard: the menu's item above the contrast window's.
key shift+F10
wait_for_menu
key Up Up Up Return
expect_minimised 1 "minimising from the menu"
restore_window

close_app
