#pragma once

class QApplication;

namespace Startup {

// Names the program, its version and maker, sets the program-wide style and tells assistive
// technology how to see the program's own widgets.
void setUp(QApplication &app);

// Gives every window the program's icon. Decoding it is not needed for the first frame, so
// start-up does this once the main window is on its way to the screen.
void setIcon();

} // namespace Startup
