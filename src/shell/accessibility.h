#pragma once

namespace Shell {

// How assistive technology sees the two windows: the main window as a frame, the About window
// as a dialog, modal while it is. Qt asks for these only while assistive technology is
// listening.
void installAccessibility();

} // namespace Shell
