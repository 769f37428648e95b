#!/usr/bin/python3
"""A GTK 3 program to drag from, for the drop tests. Its window title says what it holds.
Run by Debian's Python, whose GTK bindings come from Debian's packages.

  gtksource.py text TEXT     a text entry holding TEXT, all of it selected
  gtksource.py colour R G B  a colour button holding that colour (0-255 each)
  gtksource.py bytes HEX [COUNT]
                             a patch dragged as application/x-color data of its own, sent as
                             it is: the bytes HEX, COUNT times over; it offers Copy only and
                             after each drag names the action taken in the title:
                             "gtksource: copy" or "gtksource: ignore"
"""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def text_entry(window, text):
    entry = Gtk.Entry()
    entry.set_text(text)
    # In the middle, where the test presses to start the drag.
    entry.set_alignment(0.5)

    def show_text(*_):
        window.set_title("gtksource: " + entry.get_text())

    entry.connect("changed", show_text)
    show_text()
    # Selected once shown, and again once it has the focus (which GNOME gives it after it shows,
    # and on taking which the entry lets go of its selection, as under KWin), so that a press on
    # the text starts a drag of it.
    window.connect("map-event", lambda *_: entry.select_region(0, -1))
    entry.connect_after("focus-in-event", lambda *_: entry.select_region(0, -1))
    return entry


def colour_button(window, red, green, blue):
    window.set_title("gtksource: colour")
    return Gtk.ColorButton.new_with_rgba(Gdk.RGBA(red / 255, green / 255, blue / 255, 1))


def bytes_patch(window, payload):
    window.set_title("gtksource: bytes")
    patch = Gtk.EventBox()
    patch.add(Gtk.Label(label="drag me"))
    target = Gtk.TargetEntry.new("application/x-color", 0, 0)
    patch.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [target], Gdk.DragAction.COPY)

    def give(_widget, _context, selection, _info, _time):
        # Format 8: the bytes go as they are, whatever their count.
        selection.set(Gdk.Atom.intern("application/x-color", False), 8, payload)

    def name_action(_widget, context):
        taken = context.get_selected_action() & Gdk.DragAction.COPY
        window.set_title("gtksource: " + ("copy" if taken else "ignore"))

    patch.connect("drag-data-get", give)
    patch.connect("drag-end", name_action)
    return patch


def main():
    mode, values = sys.argv[1], sys.argv[2:]
    window = Gtk.Window()
    window.connect("destroy", Gtk.main_quit)
    if mode == "text":
        child = text_entry(window, values[0])
    elif mode == "colour":
        child = colour_button(window, *(int(value) for value in values))
    elif mode == "bytes":
        count = int(values[1]) if len(values) > 1 else 1
        child = bytes_patch(window, bytes.fromhex(values[0]) * count)
    else:
        sys.exit(2)
    window.add(child)
    # Without a frame, so that the window manager's tools give its place exactly.
    window.set_decorated(False)
    window.set_default_size(240, 34)
    window.move(40, 40)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
