#pragma once

// The clipboard once TINTORA has ended: a text it copied stays there. On Windows, and on X11
// where a clipboard manager runs, Qt hands the clipboard over to the system or the manager as
// the application closes. Otherwise, and under Wayland, a small program of TINTORA's own,
// tintora-clipboard, goes on serving the text until another program copies something.
namespace ClipboardKeeper {

// Called once the event loop has ended, while the application still exists: starts
// tintora-clipboard where it is needed, and waits a moment for it to take the clipboard.
void keepCopiedText();

} // namespace ClipboardKeeper
