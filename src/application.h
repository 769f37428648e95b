#pragma once

class QApplication;

namespace Application {

// Names the program, its version and maker, and sets the program-wide style.
void setUp(QApplication &app);

// Gives every window the program's icon. Decoding it is not needed for the first frame, so
// start-up does this once the main window is on its way to the screen.
void setIcon();

// Minimises the whole program: every window it shows.
void minimise();

} // namespace Application
