#!/usr/bin/env bash
# At a fractional display scale the window grows with the scale, its background is the picture
# drawn for the nearer scale, the button glyphs are whole and whole-pixel sharp, and the labels'
# text grows and still ends inside its places. The program at scale 1 is the reference.
# Usage: fractional-scale.sh SCALE
source "$(dirname "$0")/../drivers/x11.sh"
TARGET_SCALE=$1

work=$(mktemp -d)
trap 'stop_app; rm -rf "$work"' EXIT

# Logical window pixels to screen pixels at a scale, rounded.
at() { # scale pixels
    awk -v s="$1" -v v="$2" 'BEGIN { printf "%d", v * s + 0.5 }'
}

glyphs=(
    # name    a point on its button
    "close    233 10"
    "minimise 220 10"
    "about    206 11"
)
labels=(
    # its place: x y width height, and its text
    "112 114 67 13 Web-цвет:  #"
    "10  35  8  13 R"
    "10  59  8  13 G"
    "11  84  7  13 B"
)

# The pixels a press turns black, as rows of X and . over their bounding box, after a line with
# the one colour they all had before; "no ink" or "blended ink" when there is no such colour.
glyph_map() { # scale normal-picture pressed-picture
    "$IMAGECHECK" ink "$2" "$3" "$(at "$1" 194)" 0 "$(at "$1" 50)" "$(at "$1" 20)"
}

# Every X and . as a factor x factor block.
enlarge() { # factor
    awk -v k="$1" '{
        row = ""
        for (i = 1; i <= length($0); i++) for (j = 0; j < k; j++) row = row substr($0, i, 1)
        for (j = 0; j < k; j++) print row
    }'
}

# Starts the program at a scale and keeps, in work/SCALE/, the window as it first shows and each
# glyph's map; the About glyph comes last, in case a press there opens the About window.
record() { # scale
    local dir=$work/$1 name x y
    mkdir -p "$dir"
    QT_SCALE_FACTOR=$1 start_app
    snapshot
    cp "$SHOT" "$dir/window.png"
    for glyph in "${glyphs[@]}"; do
        read -r name x y <<<"$glyph"
        xdotool mousemove $((X + $(at "$1" "$x"))) $((Y + $(at "$1" "$y")))
        sleep 0.1
        xdotool mousedown 1
        sleep 0.2
        snapshot
        xdotool mousemove $((X + $(at "$1" 120))) $((Y + $(at "$1" 170)))
        sleep 0.1
        xdotool mouseup 1
        sleep 0.2
        glyph_map "$1" "$dir/window.png" "$SHOT" >"$dir/$name"
    done
    kill "$APP_PID"
    wait_for_exit
}

record 1
record "$TARGET_SCALE"
expect_eq "${WIDTH}x$HEIGHT" "$(at "$TARGET_SCALE" 244)x$(at "$TARGET_SCALE" 208)" "window size at scale $TARGET_SCALE"

for glyph in "${glyphs[@]}"; do
    read -r name _ <<<"$glyph"
    reference=$work/1/$name
    scaled=$work/$TARGET_SCALE/$name
    expect_eq "$(head -n 1 "$scaled")" "$(head -n 1 "$reference")" \
        "$name glyph's ink at scale $TARGET_SCALE"
    width=$(sed -n 2p "$scaled" | tr -d '\n' | wc -c)
    reference_width=$(sed -n 2p "$reference" | tr -d '\n' | wc -c)
    factor=$(((width + reference_width / 2) / reference_width))
    [ "$(tail -n +2 "$scaled")" = "$(tail -n +2 "$reference" | enlarge "$factor")" ] ||
        fail "the $name glyph at scale $TARGET_SCALE is not the one of scale 1 in ${factor}x$factor blocks:
$(tail -n +2 "$scaled")"
    echo "ok: the $name glyph at scale $TARGET_SCALE is the one of scale 1 in ${factor}x$factor blocks"
done

# The caption strip against the two pictures, each resampled to the scale: the picture drawn
# for the nearer scale (the larger one when halfway) is much the closer.
likeness() { # picture picture-scale: root mean square error, 0 to 1
    local strip
    strip="$(at "$TARGET_SCALE" 180)x$(at "$TARGET_SCALE" 20)+0+0"
    convert "$work/$TARGET_SCALE/window.png" -crop "$strip" +repage "$work/strip.png"
    convert "$ASSETS/$1" -filter point -interpolate bilinear -define distort:viewport="$strip" \
        -distort SRT "0,0 $(awk -v s="$TARGET_SCALE" -v p="$2" 'BEGIN { print s / p }') 0 0,0" +repage \
        -colorspace sRGB "$work/resampled.png"
    { compare -metric RMSE "$work/strip.png" "$work/resampled.png" null: 2>&1 || true; } |
        sed 's/.*(\(.*\))/\1/'
}
nearer=(main@2x.png 2) farther=(main.png 1)
if awk -v s="$TARGET_SCALE" 'BEGIN { exit !(s < 1.5) }'; then
    nearer=(main.png 1) farther=(main@2x.png 2)
fi
nearer_error=$(likeness "${nearer[@]}")
farther_error=$(likeness "${farther[@]}")
errors="error $nearer_error against ${farther[0]}'s $farther_error"
awk -v a="$nearer_error" -v b="$farther_error" 'BEGIN { exit !(a < b) }' ||
    fail "at scale $TARGET_SCALE the background is not ${nearer[0]} ($errors)"
echo "ok: at scale $TARGET_SCALE the background is ${nearer[0]} ($errors)"

# A place in screen pixels at a scale, with every pixel it reaches into, and the bounding box
# "WxH+X+Y" within it of the text's ink: the pixels darker than mid-grey.
ink_box() { # scale picture x y width height
    local place
    place=$(awk -v s="$1" -v x="$3" -v y="$4" -v w="$5" -v h="$6" '
        function ceil(v) { return v == int(v) ? v : int(v) + 1 }
        BEGIN {
            l = int(x * s); t = int(y * s)
            printf "%dx%d+%d+%d", ceil((x + w) * s) - l, ceil((y + h) * s) - t, l, t
        }')
    echo "${place%%+*} $(convert "$2" -crop "$place" +repage -colorspace gray -threshold 50% \
        -format %@ info:)"
}
for label in "${labels[@]}"; do
    read -r x y w h text <<<"$label"
    read -r _ reference_box < <(ink_box 1 "$work/1/window.png" "$x" "$y" "$w" "$h")
    read -r place box < <(ink_box "$TARGET_SCALE" "$work/$TARGET_SCALE/window.png" "$x" "$y" "$w" "$h")
    IFS='x+' read -r width height left top <<<"$box"
    reference_width=${reference_box%%x*}
    awk -v w="$width" -v r="$reference_width" -v s="$TARGET_SCALE" 'BEGIN { exit !(w >= 0.9 * r * s) }' ||
        fail "\"$text\" is $width pixels wide at scale $TARGET_SCALE, against $reference_width at scale 1"
    [ $((left + width)) -lt "${place%x*}" ] && [ $((top + height)) -lt "${place#*x}" ] ||
        fail "\"$text\" reaches the edge of its place at scale $TARGET_SCALE (ink $box in $place)"
    echo "ok: \"$text\" at scale $TARGET_SCALE: ink $box in its $place place"
done
