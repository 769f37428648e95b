#!/usr/bin/env bash
# The command line as scripts use it: exit statuses, standard output and error, with and
# without a display.
source "$(dirname "$0")/../drivers/x11.sh"

OUT=$(mktemp)
ERR=$(mktemp)
trap 'stop_app; rm -f "$OUT" "$ERR"' EXIT

run() { # env-arguments... program arguments...: sets STATUS
    STATUS=0
    env "$@" >"$OUT" 2>"$ERR" || STATUS=$?
}

# Without any display: help, version and mistakes still answer; starting says why it cannot.
for args in "--help" "-h"; do
    run -u DISPLAY -u WAYLAND_DISPLAY "$APP" $args
    expect_eq "$STATUS" "0" "exit status of $args without a display"
    grep -q -- "--color <цвет>" "$OUT" || fail "$args does not describe --color"
    grep -q -- "--print" "$OUT" || fail "$args does not describe --print"
    grep -q -- "TINTORA_PICKER=x11|portal|windows|none" "$OUT" || fail "$args does not name TINTORA_PICKER"
    [ ! -s "$ERR" ] || fail "$args wrote to standard error: $(cat "$ERR")"
done
# The language: Russian where Russian or no language is set, English for any other; the parser's
# own texts and mistakes follow.
for language in "LANG=ru_RU.UTF-8" "LANG=C" "-u LANG" "LANGUAGE=ru LANG=de_DE.UTF-8" \
    "LANGUAGE=uk:ru LANG=uk_UA.UTF-8" "LANGUAGE=C LANG=de_DE.UTF-8"; do
    run $language "$APP" --help
    expect_eq "$STATUS:$(head -1 "$OUT")" "0:Запуск: $APP [параметры]" \
        "--help's first line with $language"
    grep -q -- "--color <цвет>  *Начать с этого цвета" "$OUT" || fail "--help in Russian: --color"
    grep -q -- "--format <форма>  *Форма цвета для --print, --pick --print," "$OUT" ||
        fail "--help in Russian: --format"
    run $language "$APP" --color
    expect_eq "$STATUS:$(cat "$ERR")" "2:tintora: Нет значения после «--color». Справка: tintora --help" \
        "a missing value with $language"
done
for language in "LANGUAGE=en" "LANG=de_DE.UTF-8" "LANGUAGE=en LANG=ru_RU.UTF-8" \
    "LANGUAGE=en LANG=C"; do
    run $language "$APP" --help
    expect_eq "$STATUS:$(head -1 "$OUT")" "0:Usage: $APP [options]" \
        "--help's first line with $language"
    grep -q -- "--color <colour>  *Start with this colour" "$OUT" || fail "--help in English: --color"
    ! grep -q '[А-Яа-яЁё]' "$OUT" || fail "--help with $language has Russian: $(grep '[А-Яа-яЁё]' "$OUT")"
    run $language "$APP" --color
    expect_eq "$STATUS:$(cat "$ERR")" "2:tintora: Missing value after '--color'. Help: tintora --help" \
        "a missing value with $language"
    run $language "$APP" --frobnicate
    expect_eq "$STATUS:$(cat "$ERR")" "2:tintora: Unknown option 'frobnicate'. Help: tintora --help" \
        "an unknown option with $language"
done

for args in "--version" "-v"; do
    run -u DISPLAY -u WAYLAND_DISPLAY "$APP" $args
    expect_eq "$STATUS:$(cat "$OUT")" "0:TINTORA 1.0.0.1" "$args without a display"
done

expect_one_line() { # what
    expect_eq "$(wc -l <"$ERR")" "1" "lines on standard error for $1"
    [ ! -s "$OUT" ] || fail "$1 wrote to standard output"
    echo "   $(cat "$ERR")"
}
for args in "--frobnicate" "--color" "--color=#ff80" "--color rgba(1,2,3,0.5)" "stray" \
    "--pick --average 4" "--pick --average 33" "--average x" "--recent --palette aco" \
    "--palette css" "--convert coral --palette css" "--recent --palette-name x"; do
    run -u DISPLAY "$APP" $args
    expect_eq "$STATUS" "2" "exit status of '$args'"
    expect_one_line "'$args'"
    grep -q -- "tintora --help" "$ERR" || fail "no pointer to --help for '$args'"
done

# Options that one beside the other would do nothing are refused, naming both.
for conflict in "--recent --convert red|--convert|--recent" "--pick --print --recent|--pick|--recent" \
    "--convert red --color blue|--color|--convert" "--recent --color blue|--color|--recent" \
    "--convert - --raw-pixel|--raw-pixel|--convert" "--pick --print --color coral|--color|--pick --print" \
    "--contrast red white --print|--print|--contrast" "--recent --average 5|--average|--recent" \
    "--recent --palette css --format hex|--format|--palette"; do
    IFS='|' read -r args dropped given <<<"$conflict"
    run -u DISPLAY LANGUAGE=en "$APP" $args
    expect_eq "$STATUS:$(cut -d: -f1-2 "$ERR")" "2:tintora: $dropped does not go with $given" "'$args'"
    expect_one_line "'$args'"
done

for display in "-u DISPLAY -u WAYLAND_DISPLAY" "-u WAYLAND_DISPLAY DISPLAY=:4711"; do
    run $display "$APP"
    expect_eq "$STATUS" "1" "exit status with $display"
    expect_one_line "starting with $display"
done
# With the X display there, a platform asked for that does not start is what the line names.
for platform in "wayland" "xbc"; do
    run -u WAYLAND_DISPLAY LANGUAGE=en QT_QPA_PLATFORM=$platform "$APP"
    expect_eq "$STATUS" "1" "exit status with QT_QPA_PLATFORM=$platform"
    expect_one_line "starting with QT_QPA_PLATFORM=$platform"
    grep -q "the platform '$platform' from QT_QPA_PLATFORM" "$ERR" ||
        fail "QT_QPA_PLATFORM=$platform not named"
done

# A TINTORA_PICKER that names no way of picking is said in one line, and the usual way picks:
# here TINTORA's loupe, cancelled.
TINTORA_PICKER=X11 "$APP" --pick --print >"$OUT" 2>"$ERR" &
APP_PID=$!
wait_for_loupe
key Escape
wait_for_exit
expect_eq "$EXIT_STATUS:$(cut -d' ' -f1-2 "$ERR")" "1:tintora: TINTORA_PICKER=X11" \
    "status and message of a pick with TINTORA_PICKER=X11"
expect_one_line "TINTORA_PICKER=X11"

# The clipboard keeper speaks TINTORA's language too, in one line that says what it means.
if [ -n "${TINTORA_KEEPER:-}" ]; then
    for language in "LANG=C|Запуск: tintora-clipboard|tintora: скопированное уйдёт вместе с TINTORA: нет связи с X-сервером." \
        "LANGUAGE=en|Usage: tintora-clipboard|tintora: the copy goes with TINTORA: no connection to the X server."; do
        IFS='|' read -r setting usage lost <<<"$language"
        run "$setting" "$TINTORA_KEEPER"
        expect_eq "$STATUS:$(cut -d' ' -f1-2 "$ERR")" "2:$usage" "the keeper's usage with $setting"
        run "$setting" DISPLAY=:4711 "$TINTORA_KEEPER" x11 coral
        expect_eq "$STATUS:$(cat "$ERR")" "1:$lost" "the keeper without its display, $setting"
    done
fi
# So does TINTORA of a TINTORA_CLIPBOARD_KEEPER that names no way of keeping a copy.
TINTORA_CLIPBOARD_KEEPER=X11 start_app --color coral 2>"$ERR"
expect_eq "$(copy_code)" "FF7F50" "the code copied"
close_app
expect_eq "$(cut -d' ' -f1-6 "$ERR")" "tintora: TINTORA_CLIPBOARD_KEEPER=X11 — нет такого способа" \
    "the message of TINTORA_CLIPBOARD_KEEPER=X11"

# --color starts with that colour; --print writes the code as the program ends, however it ends.
print_at_exit() { # how-to-close expected-output args...
    local close=$1 expected=$2
    shift 2
    "$APP" "$@" >"$OUT" 2>"$ERR" &
    APP_PID=$!
    WID=$(wait_for_window '^TINTORA$') || fail "the main window did not appear"
    read_position
    $close
    wait_for_exit
    expect_eq "$EXIT_STATUS:$(cat "$OUT")" "0:$expected" "--print after $close with $*"
}
close_button() { click_at 233 10; }
alt_f4() { xdotool key alt+F4; }
typed_then_closed_by_the_desktop() {
    xdotool type --delay 40 "18"
    xdotool key Tab
    xdotool type --delay 40 "52"
    wmctrl -i -c "$WID"
}
print_at_exit close_button "FF7F50" --color "  Coral " --print
print_at_exit alt_f4 "FFDDCC" --print --color=#fdc
print_at_exit typed_then_closed_by_the_desktop "123456" --color "rgb(0 0 86)" --print
print_at_exit close_button "rgb(255 127 80)" --color coral --print --format rgb

# --convert needs no display: one colour, or each line of standard input, in any form.
run -u DISPLAY -u WAYLAND_DISPLAY "$APP" --convert 'hsl(30, 100%, 50%)'
expect_eq "$STATUS:$(cat "$OUT")" "0:FF8000" "--convert of the menu's own hsl"
run -u DISPLAY "$APP" --convert ' color: #1e90ff; ' --format '{r},{g},{b:x} {hex} {{}}'
expect_eq "$STATUS:$(cat "$OUT")" "0:30,144,ff #1E90FF {}" "--convert with a template"
for form in code hex 0x rgb hsl hwb lab lch oklab oklch; do
    run -u DISPLAY "$APP" --convert '#0D0000' --format "$form"
    written=$(cat "$OUT")
    run -u DISPLAY "$APP" --convert "$written"
    expect_eq "$STATUS:$(cat "$OUT")" "0:0D0000" "--format $form ($written) read back"
done
for args in "--convert #ff800080" "--convert transparent" "--convert coral --format {q}"; do
    run -u DISPLAY "$APP" $args
    expect_eq "$STATUS" "2" "exit status of '$args'"
    expect_one_line "'$args'"
done
STATUS=0
printf 'coral\r\nno colour\n#00F' | "$APP" --convert - --format hex >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(cat "$OUT" | tr '\n' '|')" "2:#FF7F50||#0000FF|" "--convert - of three lines"
expect_eq "$(wc -l <"$ERR")" "1" "lines on standard error for the line that is no colour"
# Today's CSS: color-mix() and relative colours give what the Web Platform Tests compute; what
# only a page resolves, and a translucent mix, are refused with a reason each.
STATUS=0
printf '%s\n' 'color-mix(in hsl, hsl(120deg 10% 20%), hsl(30deg 30% 40%))' \
    'hsl(from rebeccapurple h s calc(50% * l / 100))' 'color-mix(in srgb, red, green, blue)' \
    'rgb(from var(--brand) r g calc(b + 20))' 'color-mix(in srgb, red 30%, blue 40%)' |
    LANGUAGE=en "$APP" --convert - >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(tr '\n' '|' <"$OUT")" "2:545C3D|331A4D|552B55|||" "--convert - of CSS Color 5"
grep -q "line 4: .*var() takes its value from a page" "$ERR" || fail "var() refused: $(cat "$ERR")"
grep -q "line 5: .*translucent" "$ERR" || fail "a translucent mix refused: $(cat "$ERR")"

# Input or a list that cannot be read is a failure, not an empty answer: one line, status 1.
for input in "</tmp" "<&-"; do
    STATUS=0
    eval '"$APP" --convert - >"$OUT" 2>"$ERR"' "$input" || STATUS=$?
    expect_eq "$STATUS:$(wc -c <"$OUT")" "1:0" "status:bytes written for --convert - $input"
    expect_one_line "--convert - $input"
done
mkdir -p "$DRIVER_WORK/folder-state/tintora/recent-colours"
run -u DISPLAY XDG_STATE_HOME="$DRIVER_WORK/folder-state" "$APP" --recent
expect_eq "$STATUS" "1" "exit status of --recent with the list a folder"
expect_one_line "--recent with the list a folder"
mkdir -p "$DRIVER_WORK/fifo-state/tintora"
mkfifo "$DRIVER_WORK/fifo-state/tintora/recent-colours"
# A FIFO that no program writes to, so that waiting on it would never end: timeout stands guard.
run -u DISPLAY XDG_STATE_HOME="$DRIVER_WORK/fifo-state" timeout 30 "$APP" --recent
expect_eq "$STATUS" "1" "exit status of --recent with the list a FIFO"
expect_one_line "--recent with the list a FIFO"
run -u DISPLAY -u HOME -u XDG_STATE_HOME "$APP" --recent
expect_eq "$STATUS" "1" "exit status of --recent with neither HOME nor XDG_STATE_HOME"
expect_one_line "--recent with neither HOME nor XDG_STATE_HOME"

# A file from a Windows editor starts with a byte-order mark, which is no part of its first line.
STATUS=0
printf '\xEF\xBB\xBFcoral\r\n#00F\r\n' | "$APP" --convert - >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(tr '\n' '|' <"$OUT")" "0:FF7F50|0000FF|" "--convert - after a byte-order mark"
# Invisible characters around a colour are no part of it; in one, a refusal shows them escaped.
STATUS=0
printf 'coral\n\xEF\xBB\xBFcoral\xE2\x80\x8B\n\xEF\xBB\xBFco\xE2\x80\x8Bral\n' |
    LANGUAGE=en "$APP" --convert - >"$OUT" 2>"$ERR" || STATUS=$?
expect_eq "$STATUS:$(tr '\n' '|' <"$OUT")" "2:FF7F50|FF7F50||" "--convert - with invisible characters"
expect_eq "$(cut -d: -f1-3 "$ERR")" "tintora: line 3: '\\uFEFFco\\u200Bral' is not a colour" \
    "the refusal of a colour with invisible characters"

# Typed at a terminal, or written by a program that waits for each answer, each line of
# --convert - is answered as it ends, not once the input ends.
answers_line_by_line() { # terminal|pipe: prints the answers, one a line, "no answer" where none came
    python3 - "$APP" "$1" <<'PY'
import os, pty, select, subprocess, sys, termios
app, how = sys.argv[1:]
if how == "terminal":
    controller, terminal = pty.openpty()
    attributes = termios.tcgetattr(terminal)
    attributes[3] &= ~termios.ECHO  # the lines as typed, but not shown again
    termios.tcsetattr(terminal, termios.TCSANOW, attributes)
    process = subprocess.Popen([app, "--convert", "-"], stdin=terminal, stdout=terminal)
    os.close(terminal)
    writer = reader = controller
else:
    process = subprocess.Popen([app, "--convert", "-"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE)
    writer, reader = process.stdin.fileno(), process.stdout.fileno()
for line in ("coral", "#00F"):
    os.write(writer, line.encode() + b"\n")
    answer = b""
    while not answer.endswith(b"\n") and select.select([reader], [], [], 5)[0]:
        answer += os.read(reader, 100)
    print(answer.decode().strip() if answer else "no answer")
process.kill()
process.wait()
PY
}
for how in terminal pipe; do
    expect_eq "$(answers_line_by_line "$how" | paste -s -d '|')" "FF7F50|0000FF" \
        "--convert - answering each line from a $how"
done
