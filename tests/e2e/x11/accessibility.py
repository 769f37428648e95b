"""Reads TINTORA's accessibility tree over AT-SPI as a screen reader does, and presses its
buttons and links through their actions. Run inside a private session bus with an X display:
    accessibility.py PROGRAM OPENED-URLS-FILE
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, opened = sys.argv[1], sys.argv[2]
failures = 0

# The names as TINTORA says them: in Russian, or in English where the test asks for it.
ENGLISH = {
    "Закрыть": "Close",
    "Свернуть": "Minimise",
    "О программе": "About",
    "Сайт ochrewick.example": "Site ochrewick.example",
    "Красный": "Red",
    "Зелёный": "Green",
    "Синий": "Blue",
    "Web-цвет": "Hex code",
    "Образец цвета": "Colour swatch",
    "000000 — black (точно)": "000000 — black (exact)",
    "C80000 — ближе всего firebrick": "C80000 — closest to firebrick",
    "Написать автору author@ochrewick.example": "Write to the author at author@ochrewick.example",
    "Контраст": "Contrast",
    "нет": "fails",
}


def said(russian):
    return ENGLISH[russian] if os.environ.get("LANGUAGE", "").startswith("en") else russian



def check(what, actual, expected):
    global failures
    if actual == expected:
        print(f"ok: {what} = {actual!r}")
    else:
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")
        failures += 1


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    print(f"FAIL: {what} did not appear")
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tintora":
            return app
    return None


def window(role, name):
    app = application()
    for child in app or []:
        if child.getRole() == role and child.name == name and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def xprop_state(window_id):
    out = subprocess.run(["xprop", "-id", window_id, "WM_STATE"], capture_output=True, text=True)
    return "Iconic" if "Iconic" in out.stdout else "Normal"


def urls_opened():
    try:
        with open(opened) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


at_spi = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
app_process = subprocess.Popen([program], env=env)
try:
    main = wait_for("the main window over AT-SPI", lambda: window(pyatspi.ROLE_FRAME, "TINTORA"))
    window_id = wait_for("the main window on screen", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^TINTORA$"], capture_output=True,
        text=True).stdout.split()[:1])[0]
    time.sleep(0.5)

    # Every control with its role and name, as the tree shows it.
    for name in (said("Закрыть"), said("Свернуть"), said("О программе")):
        button = descendant(main, pyatspi.ROLE_PUSH_BUTTON, name)
        check(f"push button {name}", button is not None, True)
    site = descendant(main, pyatspi.ROLE_LINK, said("Сайт ochrewick.example"))
    check("the logo's link", site is not None, True)
    for name in (said("Красный"), said("Зелёный"), said("Синий")):
        field = descendant(main, pyatspi.ROLE_SPIN_BUTTON, name)
        value = field.queryValue()
        check(f"spin button {name}: value, range, text",
              (value.currentValue, value.minimumValue, value.maximumValue,
               field.queryText().getText(0, -1)), (0.0, 0.0, 255.0, "0"))
        slider = descendant(main, pyatspi.ROLE_SLIDER, name)
        value = slider.queryValue()
        check(f"slider {name}: value and range",
              (value.currentValue, value.minimumValue, value.maximumValue), (0.0, 0.0, 255.0))
    code = descendant(main, pyatspi.ROLE_TEXT, said("Web-цвет"))
    check("code field text", code.queryText().getText(0, -1), "000000")
    check("code field read-only", code.getState().contains(pyatspi.STATE_READ_ONLY), True)
    # Its text is one run of text attributes (none): Orca joins the runs into the line it speaks,
    # and with a run that ends where it starts it spoke "00000" for "000000".
    check("code field's attribute run at its third character",
          tuple(code.queryText().getAttributeRun(2)[1:]), (0, 6))
    swatch = descendant(main, pyatspi.ROLE_LABEL, said("Образец цвета"))
    check("swatch description", swatch.description, said("000000 — black (точно)"))

    # Typing into a field raises value and text changes that a screen reader speaks.
    events = []

    def heard(event):
        events.append((event.type, event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value",
                                           "object:text-changed")

    def type_then_stop():
        subprocess.run(["xdotool", "windowactivate", "--sync", window_id])
        subprocess.run(["xdotool", "type", "--delay", "60", "200"])
        GLib.timeout_add(1500, pyatspi.Registry.stop)
        return False

    GLib.timeout_add(200, type_then_stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-value",
                                             "object:text-changed")
    value_sources = {(role, name) for kind, role, name in events if "accessible-value" in kind}
    check("value changes heard from the red field",
          ("spin button", said("Красный")) in value_sources, True)
    check("value changes heard from the red slider", ("slider", said("Красный")) in value_sources, True)
    check("text changes heard from the code",
          any(kind.startswith("object:text-changed") and name == said("Web-цвет")
              for kind, role, name in events), True)
    check("code field text after typing", code.queryText().getText(0, -1), "C80000")
    check("swatch description after typing", swatch.description, said("C80000 — ближе всего firebrick"))
    check("code field description after typing", code.description,
          said("C80000 — ближе всего firebrick"))

    # The contrast window, opened by F2: the background's field, which has the focus, is
    # described by the whole verdict, and a screen reader hears it change as a background is
    # typed.
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id])
    subprocess.run(["xdotool", "key", "F2"])
    contrast = wait_for("the contrast window", lambda: window(pyatspi.ROLE_DIALOG, said("Контраст")))
    check("contrast window modal", contrast.getState().contains(pyatspi.STATE_MODAL), False)
    background = pyatspi.findDescendant(contrast, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
    check("background field's code", background.name, "FFFFFF")
    check("background field's verdict", background.description.split(";")[0], "6.07:1")
    descriptions = []

    def described(event):
        descriptions.append((event.source.getRoleName(), event.source.description.split(";")[0]))

    pyatspi.Registry.registerEventListener(described, "object:property-change:accessible-description")

    def type_background_then_stop():
        subprocess.run(["xdotool", "key", "ctrl+a"])
        subprocess.run(["xdotool", "type", "--delay", "60", "navy"])
        GLib.timeout_add(1500, pyatspi.Registry.stop)
        return False

    GLib.timeout_add(200, type_background_then_stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(described, "object:property-change:accessible-description")
    check("the verdict heard changing on navy", ("combo box", "2.63:1") in descriptions, True)
    verdicts = sorted(child.name for child in pyatspi.findAllDescendants(
        contrast, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.endswith(said("нет"))))
    check("the five verdicts failed on navy, each named", len(set(verdicts)), 5)
    subprocess.run(["xdotool", "key", "Escape"])
    wait_for("the contrast window closed",
             lambda: window(pyatspi.ROLE_DIALOG, said("Контраст")) is None)

    # Actions: each does what a click does, and returns at once.
    press(descendant(main, pyatspi.ROLE_PUSH_BUTTON, said("О программе")))
    about = wait_for("the About dialog", lambda: window(pyatspi.ROLE_DIALOG, "About"))
    check("About dialog modal", about.getState().contains(pyatspi.STATE_MODAL), True)
    links = sorted(child.name for child in pyatspi.findAllDescendants(
        about, lambda a: a.getRole() == pyatspi.ROLE_LINK))
    check("About dialog's links", links,
          sorted([said("Написать автору author@ochrewick.example"),
                  said("Сайт ochrewick.example"), said("Сайт ochrewick.example")]))
    press(descendant(about, pyatspi.ROLE_LINK, said("Написать автору author@ochrewick.example")))
    wait_for("the mail link opened", lambda: len(urls_opened()) >= 1)
    press(descendant(about, pyatspi.ROLE_PUSH_BUTTON, said("Закрыть")))
    wait_for("the About dialog closed", lambda: window(pyatspi.ROLE_DIALOG, "About") is None)

    press(site)
    wait_for("the site link opened", lambda: len(urls_opened()) >= 2)
    check("URLs opened", urls_opened(),
          ["mailto:author@ochrewick.example", "http://ochrewick.example/"])

    press(descendant(main, pyatspi.ROLE_PUSH_BUTTON, said("Свернуть")))
    wait_for("the main window minimised", lambda: xprop_state(window_id) == "Iconic")
    print("ok: minimised through its action")
    subprocess.run(["xdotool", "windowactivate", window_id])
    wait_for("the main window restored", lambda: xprop_state(window_id) == "Normal")

    press(descendant(main, pyatspi.ROLE_PUSH_BUTTON, said("Закрыть")))
    check("exit status after Закрыть", app_process.wait(timeout=10), 0)
finally:
    if app_process.poll() is None:
        app_process.kill()
    at_spi.terminate()
    at_spi.wait()

sys.exit(1 if failures else 0)
