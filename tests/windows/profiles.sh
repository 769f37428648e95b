#!/usr/bin/env bash
# Picking under Wine on a display with a colour profile, set as Windows keeps it: the profile's
# file in the system's colour folder, named in the registry's list of the monitors' profiles
# (Wine's GetICMProfileW reads the list's first). The picked colour is the pixel turned from the
# profile into sRGB, as lcms2's transicc turns it, and the loupe says so. With no profile set,
# Wine, as Windows, names its own sRGB profile: the pixel is taken as it is and the loupe says
# nothing; so too with a profile that cannot be read, and with --raw-pixel.
# Usage: profiles.sh PATTERN PICK-COMMAND...
#   PATTERN shows tests/tools/pick's pattern under Wine; PICK-COMMAND picks once and prints the
#   six-digit code. TINTORA_WINE and WINEPREFIX come from CTest.
source "$(dirname "$0")/../e2e/drivers/x11.sh"
source "$(dirname "$0")/../e2e/x11/pick-common.sh"
PROFILES=/usr/share/color/icc/colord
SWAPPED=$PROFILES/SwappedRedAndGreen.icc
ADOBE=$PROFILES/AdobeRGB1998.icc
command -v transicc >/dev/null || { echo "SKIP: needs transicc (liblcms2-utils)"; exit 77; }
for profile in "$SWAPPED" "$ADOBE"; do
    [ -e "$profile" ] || { echo "SKIP: needs colord's test profiles"; exit 77; }
done

COLOUR_DIR=$WINEPREFIX/drive_c/windows/system32/spool/drivers/color
MONITORS_KEY='HKLM\Software\Microsoft\Windows NT\CurrentVersion\ICM\mntr'
set_profile() { # file, or - for none
    "$TINTORA_WINE" reg delete "$MONITORS_KEY" /f >/dev/null 2>&1 || true
    rm -f "$COLOUR_DIR/tintora-test.icm"
    if [ "$1" = - ]; then
        return 0
    fi
    mkdir -p "$COLOUR_DIR"
    cp "$1" "$COLOUR_DIR/tintora-test.icm"
    "$TINTORA_WINE" reg add "$MONITORS_KEY" /v tintora-test.icm /t REG_SZ /d "" /f >/dev/null
}

show_pattern "$1" 1 "${@:2}"
trap 'set_profile -; stop_pick; stop_app' EXIT

pick_at() { # x y
    start_pick
    move_pointer_seen "$1" "$2"
    xdotool click 1
    finish_pick
}
expect_pick() { # x y expected what
    pick_at "$1" "$2"
    expect_eq "$PICK_STATUS:$PICKED" "0:$3" "$4 at $1,$2"
}
# The loupe's code strip with the pointer over the checkerboard, whose code is six digits
# either way.
strip_width() {
    start_pick
    move_pointer_seen 300 300
    local width
    width=$(strip_ink_width 300 300)
    xdotool key Escape
    finish_pick
    echo "$width"
}

# The checkerboard's two colours, a pixel spelling its position, and the screen's last.
POINTS=("100 100" "101 100" "$((HALF + 77)) 300" "$((SCREEN_WIDTH - 1)) $((SCREEN_HEIGHT - 1))")
raw() { # x y
    pattern_code_at "$1" "$2"
}
through() { # profile x y
    # shellcheck disable=SC2046
    converted "$1" $(code_channels "$(pattern_code_at "$2" "$3")")
}

# Wine's own sRGB profile, each monitor's where none is set: nothing to convert, nor to say.
set_profile -
[ -e "$COLOUR_DIR/srgb color space profile.icm" ] || fail "Wine has no sRGB profile of its own"
for point in "${POINTS[@]}"; do
    # shellcheck disable=SC2086
    expect_pick $point "$(raw $point)" "no profile"
done
plain_width=$(strip_width)

for profile in "$SWAPPED" "$ADOBE"; do
    set_profile "$profile"
    for point in "${POINTS[@]}"; do
        # shellcheck disable=SC2086
        expect_pick $point "$(through "$profile" $point)" "through $(basename "$profile")"
    done
done
# Device 123456 is sRGB 341256 where red and green are swapped.
expect_eq "$(through "$SWAPPED" 100 100)" 341256 "transicc's swapped red and green"
profile_width=$(strip_width)
[ "$profile_width" -gt $((plain_width * 3 / 2)) ] ||
    fail "the loupe's code strip is $profile_width wide with a profile, $plain_width without"
echo "ok: the loupe's code strip is $profile_width wide with a profile, $plain_width without"

PICK_OPTIONS=(--raw-pixel)
expect_pick 101 100 "$(raw 101 100)" "--raw-pixel"
PICK_OPTIONS=()

head -c 3000 /dev/urandom >"$work/garbage.icc"
set_profile "$work/garbage.icc"
expect_pick 101 100 "$(raw 101 100)" "an unreadable profile"
