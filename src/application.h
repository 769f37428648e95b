#pragma once

class QApplication;

namespace Application {

// Names the program, its version and maker, and sets the program-wide style.
void setUp(QApplication &app);

// Minimises the whole program: every window it shows.
void minimise();

} // namespace Application
