# shellcheck shell=bash
# The recent colours across three runs of the program, newest first: the colour shown at the
# close, a colour copied from the menu, both printed by --recent and offered again in the menu.
# The drivers give each test a list of its own, starting empty.

# Run 1: the colour shown at the close is kept.
start_app --color coral
close_app
expect_eq "$(run_app --recent)" "FF7F50" "recent colours after closing at coral"

# Run 2: a copy from the menu is kept at once, and not again at the close.
start_app --color 1e90ff
clear_clipboard
copy_from_menu 2
expect_eq "$(wait_for_clipboard '#1E90FF')" "#1E90FF" "the menu's second item copied"
expect_eq "$(run_app --recent | head -n 1)" "1E90FF" "newest recent colour after the copy"
close_app

# Run 3: both, newest first, on the command line and in the menu's "Недавние цвета", the item
# below the four copies and "Копировать как"; choosing the second sets the colour.
expect_eq "$(run_app --recent)" $'1E90FF\nFF7F50' "recent colours after two runs"
start_app
click_at 120 170 right
wait_for_menu
key Down Down Down Down Down Down Right
wait_for_menu 2
key Down Return
expect_eq "$(copy_code)" "FF7F50" "code after choosing the second recent colour"
close_app
