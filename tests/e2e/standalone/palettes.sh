#!/usr/bin/env bash
# The recent colours and standard input's lines written as palettes, read back by programs that
# are not TINTORA: GIMP (in batch mode) the .gpl, the npm package ase-utils the .ase, PostCSS the
# css and tailwind stylesheets, Python the JSON.
# Usage: palettes.sh READERS (the folder whose node_modules holds ase-utils)
source "$(dirname "$0")/../drivers/x11.sh"
READERS=$1
# Without it (scripts/install-deps.sh could not reach the npm registry) the rest is read and the
# test then skips, saying so.
ase_reader=yes
[ -d "$READERS/node_modules/ase-utils" ] || ase_reader=
export NODE_PATH=$READERS/node_modules:/usr/share/nodejs

mkdir -p "$XDG_STATE_HOME/tintora"
printf 'FF7F50\n123456\nFF7F51\n000000\n' >"$XDG_STATE_HOME/tintora/recent-colours"
# Each colour as R G B, its code and its nearest CSS name.
EXPECTED="255 127 80 FF7F50 coral
18 52 86 123456 midnightblue
255 127 81 FF7F51 coral
0 0 0 000000 black"
expected_columns() { # awk program over the expected lines
    awk "$1" <<<"$EXPECTED"
}

palette() { # format [name]: the recent colours' palette, in $DRIVER_WORK/palette
    local status=0
    "$APP" --recent --palette "$1" ${2+--palette-name "$2"} >"$DRIVER_WORK/palette" || status=$?
    expect_eq "$status" "0" "exit status of --recent --palette $1"
}

# GIMP finds the palette among its own, by its name made one line, with every colour and name.
gimp_dir=$DRIVER_WORK/gimp
mkdir -p "$gimp_dir"/{palettes,brushes,gradients,patterns}
palette gpl $'Мои цвета\n2'
cp "$DRIVER_WORK/palette" "$gimp_dir/palettes/tintora.gpl"
GIMP2_DIRECTORY=$gimp_dir HOME=$DRIVER_WORK timeout 120 gimp-console -i -f \
    --batch-interpreter plug-in-script-fu-eval -b "
(let* ((palette \"Мои цвета 2\")
       (count (car (gimp-palette-get-info palette)))
       (port (open-output-file \"$DRIVER_WORK/gimp-read\")))
  (let loop ((i 0))
    (if (< i count)
      (let ((colour (car (gimp-palette-entry-get-color palette i)))
            (name (car (gimp-palette-entry-get-name palette i))))
        (display (car colour) port) (display \" \" port)
        (display (cadr colour) port) (display \" \" port)
        (display (caddr colour) port) (display \" \" port)
        (display name port) (newline port)
        (loop (+ i 1)))))
  (close-output-port port))" -b '(gimp-quit 0)' >"$DRIVER_WORK/gimp-log" 2>&1 ||
    fail "GIMP could not read the palette: $(cat "$DRIVER_WORK/gimp-log")"
expect_eq "$(cat "$DRIVER_WORK/gimp-read")" "$(expected_columns '{ print $1, $2, $3, $5 }')" \
    "the colours and names GIMP read"

# ase-utils reads the group by its name, in UTF-16 beyond the first plane too, and each global
# RGB colour by its code.
if [ -n "$ase_reader" ]; then
    palette ase 'Палитра 🎨'
    node -e '
const ase = require("ase-utils");
const swatches = ase.decode(require("fs").readFileSync(process.argv[1]));
console.log(swatches.version, swatches.groups.length, swatches.groups[0].name);
for (const c of swatches.groups[0].colors)
    console.log(c.color.map((v) => Math.round(v * 255)).join(" "), c.name.slice(1), c.model, c.type);
' "$DRIVER_WORK/palette" >"$DRIVER_WORK/ase-read" || fail "ase-utils could not read the swatches"
    expect_eq "$(cat "$DRIVER_WORK/ase-read")" \
        "1.0 1 Палитра 🎨
$(expected_columns '{ print $1, $2, $3, $4, "RGB global" }')" "the swatches ase-utils read"
fi

# PostCSS parses the stylesheets: the name a comment of its own, even with a comment's end in it,
# then one rule of declarations.
read_css() { # what PostCSS finds in $DRIVER_WORK/palette, one node a line
    node -e '
const postcss = require("postcss");
const root = postcss.parse(require("fs").readFileSync(process.argv[1], "utf8"));
for (const node of root.nodes) {
    if (node.type === "comment") { console.log("comment", node.text); continue; }
    console.log(node.type, node.selector || node.name);
    node.each((d) => console.log(d.type, d.prop, d.value));
}' "$DRIVER_WORK/palette" || fail "PostCSS could not parse the $1 palette"
}
palette css 'a */ b'
expect_eq "$(read_css css)" "comment a * / b
rule :root
$(expected_columns '{ print "decl --colour-" NR, "#" $4 }')" "the css PostCSS read"
palette tailwind
expect_eq "$(read_css tailwind)" "comment TINTORA
atrule theme
decl --color-coral #FF7F50
decl --color-midnightblue #123456
decl --color-coral-2 #FF7F51
decl --color-black #000000" "the tailwind stylesheet PostCSS read"

# Standard input's lines: one that is no colour is said and left out, with status 2 at the end.
status=0
printf 'coral\nnot a colour\nrgb(18 52 86)\n' |
    "$APP" --convert - --palette json >"$DRIVER_WORK/palette" 2>"$DRIVER_WORK/err" || status=$?
expect_eq "$status" "2" "exit status with a line that is no colour"
grep -q 'строка 2' "$DRIVER_WORK/err" || fail "the refused line is not said: $(cat "$DRIVER_WORK/err")"
expect_eq "$(python3 -c '
import json, sys
for entry in json.load(open(sys.argv[1])): print(entry["code"], entry["name"])
' "$DRIVER_WORK/palette")" "FF7F50 coral
123456 midnightblue" "the JSON Python read"

if [ -z "$ase_reader" ]; then
    echo "skip: no ase-utils in $READERS/node_modules, so the .ase was not read back" \
        "(scripts/install-deps.sh installs it)"
    exit 77
fi
