#!/usr/bin/env bash
# Picking on monitors with colour profiles, set as colord sets them: the picked colour is the
# pixel turned from the monitor's profile into sRGB, as lcms2's transicc turns it (relative
# colorimetric), by --pick --print and by Ctrl+P in the window, and the loupe says so;
# --raw-pixel takes the pixel as it is; the RandR output's profile wins over the root window's;
# a profile that cannot be read is left out with one line on standard error.
# Usage: profiles.sh PATTERN SETPROFILE
#   PATTERN is tests/tools/pick's pattern program, SETPROFILE its profile setter.
# Runs in two-monitors-session.sh: DUMMY0 (primary, the first) and DUMMY1 on its right, each
# 1024 x 768.
source "$(dirname "$0")/../drivers/x11.sh"
source "$(dirname "$0")/pick-common.sh"
PATTERN=$1
SETPROFILE=$2
PROFILES=/usr/share/color/icc/colord
SWAPPED=$PROFILES/SwappedRedAndGreen.icc
ADOBE=$PROFILES/AdobeRGB1998.icc
MONITOR_WIDTH=1024
command -v transicc >/dev/null || { echo "SKIP: needs transicc (liblcms2-utils)"; exit 77; }
if [ ! -e "$SWAPPED" ] || [ ! -e "$ADOBE" ]; then
    echo "SKIP: needs colord's test profiles"
    exit 77
fi

work=$(mktemp -d)
PATTERN_PIDS=()
cleanup() {
    [ ${#PATTERN_PIDS[@]} -gt 0 ] && kill "${PATTERN_PIDS[@]}" 2>/dev/null || true
    rm -rf "$work"
    stop_app
}
trap cleanup EXIT

# The pattern on each monitor, drawn at scale 1 so that its pixels are the screen's.
for monitor in DUMMY0 DUMMY1; do
    env -u QT_SCALE_FACTOR "$PATTERN" "$monitor" &
    PATTERN_PIDS+=($!)
done
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^TINTORA pick pattern$' | wc -l)" -eq 2 ] && break
    sleep 0.1
done
sleep 0.3

# The pattern's pixel at a screen point, as "r g b": its positions are each monitor's own.
pattern_rgb() { # x y
    code_channels "$(pattern_code $(($1 % MONITOR_WIDTH)) "$2" "$MONITOR_WIDTH")"
}

# One pick with a click at a screen point; sets PICK_STATUS, PICKED and PICK_ERRORS.
pick_at() { # x y [options]
    local x=$1 y=$2
    shift 2
    "$APP" --pick --print "$@" >"$work/out" 2>"$work/err" &
    local pid=$!
    wait_for_loupe
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool click 1
    PICK_STATUS=0
    wait "$pid" || PICK_STATUS=$?
    PICKED=$(cat "$work/out")
    PICK_ERRORS=$(cat "$work/err")
}
expect_pick() { # x y expected what [options]
    local x=$1 y=$2 expected=$3 what=$4
    shift 4
    pick_at "$x" "$y" "$@"
    expect_eq "$PICK_STATUS:$PICKED" "0:$expected" "$what at $x,$y"
}

# Points on both halves of each monitor's pattern: the checkerboard and colours of their own.
POINTS=("100 100" "101 100" "700 300" "1000 700" "1124 100" "1125 100" "1800 500" "2047 767")
monitor_profile() { # x: the profile set below on the monitor at x
    if [ "$1" -lt "$MONITOR_WIDTH" ]; then echo "$SWAPPED"; else echo "$ADOBE"; fi
}

"$SETPROFILE" root 0 "$SWAPPED"
"$SETPROFILE" root 1 "$ADOBE"
for point in "${POINTS[@]}"; do
    read -r x y <<<"$point"
    # shellcheck disable=SC2046
    expect_pick "$x" "$y" "$(converted "$(monitor_profile "$x")" $(pattern_rgb "$x" "$y"))" \
        "through the monitor's profile"
    expect_eq "$PICK_ERRORS" "" "nothing on standard error"
done
# Device red is sRGB green on the swapped monitor: the pattern's pixel (255, 0, 48) at 1023,0.
expect_pick 1023 0 "$(converted "$SWAPPED" 255 0 48)" "swapped red and green"
[[ $PICKED == 0[0-2]FF* ]] || fail "swapped red and green: $PICKED is not green"

for point in "${POINTS[@]}"; do
    read -r x y <<<"$point"
    # shellcheck disable=SC2046
    expect_pick "$x" "$y" "$(code_of $(pattern_rgb "$x" "$y"))" "--raw-pixel" --raw-pixel
done

# The RandR output's profile wins over the root window's.
"$SETPROFILE" output DUMMY1 "$SWAPPED"
# shellcheck disable=SC2046
expect_pick 1800 500 "$(converted "$SWAPPED" $(pattern_rgb 1800 500))" "the output's profile"
"$SETPROFILE" output DUMMY1 -
# shellcheck disable=SC2046
expect_pick 1800 500 "$(converted "$ADOBE" $(pattern_rgb 1800 500))" "the output's profile gone"

# Picking in the window by Ctrl+P: the fields take the same colour, and --print writes it.
pick_in_window() { # x y [options]
    local x=$1 y=$2
    shift 2
    "$APP" --print "$@" >"$work/out" &
    local pid=$!
    wait_for_window '^TINTORA$' >/dev/null || fail "the main window did not appear"
    key ctrl+p
    wait_for_loupe
    xdotool mousemove "$x" "$y"
    sleep 0.1
    xdotool click 1
    sleep 0.3
    key alt+F4
    wait "$pid" || fail "the program ended with status $?"
    PICKED=$(cat "$work/out")
}
pick_in_window 1800 500
# shellcheck disable=SC2046
expect_eq "$PICKED" "$(converted "$ADOBE" $(pattern_rgb 1800 500))" "Ctrl+P in the window"
pick_in_window 1800 500 --raw-pixel
# shellcheck disable=SC2046
expect_eq "$PICKED" "$(code_of $(pattern_rgb 1800 500))" "Ctrl+P in the window, --raw-pixel"

# A profile that is no profile: that monitor is read as it is, with one line on standard error.
head -c 3000 /dev/urandom >"$work/garbage.icc"
"$SETPROFILE" root 0 "$work/garbage.icc"
# shellcheck disable=SC2046
expect_pick 700 300 "$(code_of $(pattern_rgb 700 300))" "an unreadable profile"
expect_eq "$(echo "$PICK_ERRORS" | wc -l)" 1 "lines on standard error ($PICK_ERRORS)"
[[ $PICK_ERRORS == *DUMMY0* ]] || fail "the line does not name the monitor: $PICK_ERRORS"
echo "ok: $PICK_ERRORS"
# shellcheck disable=SC2046
expect_pick 1800 500 "$(converted "$ADOBE" $(pattern_rgb 1800 500))" "the other monitor's profile"

# The loupe's code strip: with a profile the code has a word beside it, without one it is alone.
# Both over the checkerboard, whose code is six digits either way.
"$SETPROFILE" root 0 "$SWAPPED"
"$SETPROFILE" root 1 -
"$APP" --pick --print >/dev/null &
pid=$!
wait_for_loupe
with_profile=$(strip_ink_width 200 200)
without_profile=$(strip_ink_width 1200 200)
xdotool key Escape
wait "$pid" || true
[ "$with_profile" -gt $((without_profile * 3 / 2)) ] ||
    fail "the loupe's code strip is $with_profile wide with a profile, $without_profile without"
echo "ok: the loupe's code strip is $with_profile wide with a profile, $without_profile without"
