#!/usr/bin/python3
"""KWin, over the session bus, for the end-to-end tests under KWin (tests/e2e/drivers/kde.sh).
Run by Debian's Python, whose D-Bus and GLib bindings come from Debian's packages.

  kwin.py windows                    the windows but menus as a JSON list, each with its
                                     name (its caption), frame geometry (x, y, width, height),
                                     active, minimized, pid and app_id
  kwin.py run JAVASCRIPT             runs the body of a KWin script function in KWin, and
                                     prints what it returns, as JSON
  kwin.py shot X Y W H FILE [native] a PNG of that part of the screen, in the screen's own
                                     pixels where "native" is given, else in logical pixels

A script reports back by calling this program, which waits for that call on the bus.
"""
import json
import os
import subprocess
import sys
import tempfile

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

INTERFACE = "org.tintora.KWinTest"

WINDOWS = """
return workspace.clientList().filter(function (w) { return !w.popupWindow; }).map(function (w) {
    var g = w.frameGeometry;
    return {name: w.caption, x: g.x, y: g.y, width: g.width, height: g.height,
            active: w.active, minimized: w.minimized, pid: w.pid, app_id: w.desktopFileName};
});
"""


class Reply(dbus.service.Object):
    def __init__(self, bus, loop):
        super().__init__(bus, "/")
        self.loop = loop
        self.text = None

    @dbus.service.method(INTERFACE, in_signature="s")
    def report(self, text):
        self.text = text
        self.loop.quit()


def run(body):
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()
    reply = Reply(bus, loop)
    script = """(function () {
    var result = (function () { %s })();
    callDBus(%s, "/", %s, "report", JSON.stringify(result === undefined ? null : result));
})();
""" % (body, json.dumps(bus.get_unique_name()), json.dumps(INTERFACE))
    scripting = dbus.Interface(bus.get_object("org.kde.KWin", "/Scripting"),
                               "org.kde.kwin.Scripting")
    with tempfile.NamedTemporaryFile("w", suffix=".js", dir=os.environ["HOME"]) as file:
        file.write(script)
        file.flush()
        name = os.path.basename(file.name)
        number = scripting.loadScript(file.name, name, signature="ss")
        GLib.timeout_add_seconds(10, loop.quit)
        bus.get_object("org.kde.KWin", "/%d" % number).run(dbus_interface="org.kde.kwin.Script")
        loop.run()
        scripting.unloadScript(name)
    if reply.text is None:
        sys.exit("kwin.py: the script did not report")
    print(reply.text)


def shot(x, y, width, height, path, native):
    bus = dbus.SessionBus()
    screenshot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                                "org.kde.KWin.ScreenShot2")
    reading, writing = os.pipe()
    options = {"native-resolution": dbus.Boolean(native), "include-cursor": dbus.Boolean(False)}
    results = screenshot.CaptureArea(x, y, dbus.UInt32(width), dbus.UInt32(height), options,
                                     dbus.types.UnixFd(writing))
    os.close(writing)
    data = b""
    with os.fdopen(reading, "rb") as pipe:
        data = pipe.read()
    width, height, stride = int(results["width"]), int(results["height"]), int(results["stride"])
    # QImage's 32-bit formats, whose bytes are blue, green, red and alpha in memory.
    if int(results["format"]) not in (4, 5, 6):
        sys.exit("kwin.py: a screenshot in QImage format %d" % int(results["format"]))
    rows = b"".join(data[row * stride:row * stride + width * 4] for row in range(height))
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "bgra:-",
                    "-alpha", "off", "PNG24:" + path], input=rows, check=True)


def main():
    if sys.argv[1:2] == ["windows"]:
        run(WINDOWS)
    elif sys.argv[1:2] == ["run"] and len(sys.argv) == 3:
        run(sys.argv[2])
    elif sys.argv[1:2] == ["shot"] and len(sys.argv) in (7, 8):
        shot(*map(int, sys.argv[2:6]), sys.argv[6], sys.argv[7:] == ["native"])
    else:
        sys.exit(__doc__)


main()
