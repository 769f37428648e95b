#!/usr/bin/env bash
# Under GNOME the window is as borderless as it is drawn: the shell draws no shadow around it,
# natively or as an X11 client through Xwayland, where the shell shadows every opaque window that
# does not say it draws its own frame. Each edge's outside, a pixel away, is what the screen shows
# further off.
# Usage: gnome-borderless.sh wayland|xcb
PLATFORM=$1
[ "$PLATFORM" = wayland ] || XWAYLAND=1
source "$(dirname "$0")/../drivers/gnome.sh"

if [ "$PLATFORM" = wayland ]; then
    start_app
else
    start_x11_app
fi
# Away from the pointer, whose clear picture is drawn all the same.
point_at_screen 0 0

MARGIN=60
rm -f "$SHOT"
as_user dbus-send --session --print-reply --dest=org.gnome.Shell.Screenshot \
    /org/gnome/Shell/Screenshot org.gnome.Shell.Screenshot.ScreenshotArea \
    "int32:$((X - MARGIN))" "int32:$((Y - MARGIN))" "int32:$((WIDTH + 2 * MARGIN))" \
    "int32:$((HEIGHT + 2 * MARGIN))" boolean:false "string:$SHOT" >/dev/null ||
    fail "the shell took no screenshot"
left=$((MARGIN - 1)) right=$((MARGIN + WIDTH)) top=$((MARGIN - 1)) bottom=$((MARGIN + HEIGHT))
middle_x=$((MARGIN + WIDTH / 2)) middle_y=$((MARGIN + HEIGHT / 2))
far_left=0 far_right=$((WIDTH + 2 * MARGIN - 1)) far_bottom=$((HEIGHT + 2 * MARGIN - 1))
expect_eq "$(shot_pixel $left $middle_y $right $middle_y $middle_x $top $middle_x $bottom)" \
    "$(shot_pixel $far_left $middle_y $far_right $middle_y $middle_x 0 $middle_x $far_bottom)" \
    "the screen a pixel outside the left, right, top and bottom edges"

close_app
