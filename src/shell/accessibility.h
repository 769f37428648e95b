#pragma once

namespace Shell {

// How assistive technology sees the program's own widgets: the main window as a frame, the
// About window as a dialog (modal while it is), and the pieces of the skin and the controls as
// each says. Qt asks only while assistive technology is listening.
void installAccessibility();

} // namespace Shell
