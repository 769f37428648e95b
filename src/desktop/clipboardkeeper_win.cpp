#include "clipboardkeeper.h"

namespace ClipboardKeeper {

// Windows keeps it: as the application ends, Qt hands what it put on the clipboard over to the
// system (OleFlushClipboard), where it stays until something else is copied.
void keepCopiedText() {}

} // namespace ClipboardKeeper
