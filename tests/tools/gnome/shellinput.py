#!/usr/bin/python3
"""Input for the end-to-end tests under GNOME Shell, through the tests' shell extension
(tests/tools/gnome/extension) and the shell's Eval on the session bus.

    shellinput.py pointer      the virtual pointer's commands on standard input, one a line:
                               "move X Y" (layout pixels), "by DX DY", "press [BUTTON]",
                               "release [BUTTON]" (left, middle, right); each is answered "ok"
                               on standard output once the shell's pointer shows it
    shellinput.py keys KEY...  presses keys by their X names, each alone or a combination such
                               as ctrl+c
    shellinput.py type TEXT    types a text
    shellinput.py scale SCALE  sets the monitor's scale through mutter's display settings
"""
import ctypes
import json
import sys
import time

import dbus

# Clutter's numbers of the buttons, and the masks the shell's pointer shows them held by.
BUTTONS = {"left": (1, 1 << 8), "middle": (2, 1 << 10), "right": (3, 1 << 9)}
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}

shell = dbus.Interface(dbus.SessionBus().get_object("org.gnome.Shell", "/org/gnome/Shell"),
                       "org.gnome.Shell")


def evaluate(code):
    ok, result = shell.Eval("global.tintoraTest." + code)
    if not ok:
        raise RuntimeError(f"the shell could not run {code}: {result}")
    return json.loads(result) if result else None


def wait_for(condition):
    """Whether the pointer's state came to fulfil the condition within 5 s."""
    deadline = time.monotonic() + 5
    while True:
        state = evaluate("pointerState()")
        if condition(*state):
            return True
        if time.monotonic() > deadline:
            print(f"the pointer stayed at {state}", file=sys.stderr)
            return False
        time.sleep(0.01)


def pointer():
    width, height = evaluate("screenSize()")
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        verb, args = words[0], words[1:]
        if verb in ("move", "by"):
            x, y = (int(a) for a in args)
            if verb == "by":
                here_x, here_y, _ = evaluate("pointerState()")
                x, y = here_x + x, here_y + y
            x, y = min(max(x, 0), width - 1), min(max(y, 0), height - 1)
            evaluate(f"moveTo({x}, {y})")
            done = wait_for(lambda px, py, _: (px, py) == (x, y))
        elif verb in ("press", "release"):
            number, mask = BUTTONS[args[0] if args else "left"]
            pressed = verb == "press"
            evaluate(f"button({number}, {str(pressed).lower()})")
            done = wait_for(lambda _x, _y, held: bool(held & mask) == pressed)
        else:
            print(f"unknown command: {line.strip()}", file=sys.stderr)
            done = False
        print("ok" if done else "failed", flush=True)


xkb = ctypes.CDLL("libxkbcommon.so.0")


def keysym(name):
    value = xkb.xkb_keysym_from_name(name.encode(), 0)
    if value == 0:
        raise SystemExit(f"no key is named {name}")
    return value


def tap(keyvals):
    """Presses the keys in order and releases them the other way round."""
    for keyval in keyvals:
        evaluate(f"keyval({keyval}, true)")
    for keyval in reversed(keyvals):
        evaluate(f"keyval({keyval}, false)")


def set_scale(scale):
    config = dbus.Interface(dbus.SessionBus().get_object("org.gnome.Mutter.DisplayConfig",
                                                         "/org/gnome/Mutter/DisplayConfig"),
                            "org.gnome.Mutter.DisplayConfig")
    serial, monitors, logical_monitors, _ = config.GetCurrentState()
    (connector, *_), modes, _ = monitors[0]
    mode = next(m for m in modes if m[6].get("is-current"))
    x, y, _, transform, primary, *_ = logical_monitors[0]
    config.ApplyMonitorsConfig(serial, dbus.UInt32(1),
                               [(x, y, dbus.Double(scale), transform, primary,
                                 [(connector, mode[0], dbus.Dictionary({}, signature="sv"))])],
                               dbus.Dictionary({}, signature="sv"))


def main():
    if sys.argv[1:2] == ["pointer"]:
        pointer()
    elif sys.argv[1:2] == ["keys"]:
        for combination in sys.argv[2:]:
            *modifiers, name = combination.split("+")
            tap([keysym(MODIFIERS.get(m, m)) for m in modifiers] + [keysym(name)])
    elif sys.argv[1:2] == ["type"] and len(sys.argv) == 3:
        for character in sys.argv[2]:
            tap([xkb.xkb_utf32_to_keysym(ord(character))])
    elif sys.argv[1:2] == ["scale"] and len(sys.argv) == 3:
        set_scale(float(sys.argv[2]))
    else:
        raise SystemExit(__doc__)


main()
