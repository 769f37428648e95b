#pragma once

// How assistive technology sees the program's own kinds of widget: the main window as a frame,
// the About window as a dialog, modal while it is, picture buttons as push buttons and hot spots as
// links that can be pressed, the swatch with its colour. Qt asks for these only while assistive
// technology is listening.
namespace Accessibility {

void install();

} // namespace Accessibility
