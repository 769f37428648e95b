#pragma once

// The clipboard once TINTORA has ended: a text it copied stays there. On Windows the system keeps
// it. Elsewhere a small program of TINTORA's own, tintora-clipboard, takes it: on X11 it hands
// the text to a clipboard manager where one runs, and otherwise, or where the manager does not
// confirm, goes on serving it until another program copies something. GNOME under Wayland keeps
// a copy itself.
namespace ClipboardKeeper {

// Called once the event loop has ended, while the application still exists: starts
// tintora-clipboard where it is needed, and waits a moment for it to take the clipboard.
void keepCopiedText();

} // namespace ClipboardKeeper
