#pragma once

namespace ClipboardManager {

// Whether a clipboard manager runs on the application's X11 display: Qt hands the clipboard
// over to it as the application closes, and no keeper is needed.
bool runs();

} // namespace ClipboardManager
