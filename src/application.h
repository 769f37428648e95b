#pragma once

#include "core/colour.h"

class QApplication;
class QRect;
class QWidget;

namespace Application {

// Names the program, its version and maker, and sets the program-wide style.
void setUp(QApplication &app);

// Gives every window the program's icon. Decoding it is not needed for the first frame, so
// start-up does this once the main window is on its way to the screen.
void setIcon();

// Moves a window to the centre of outer (a screen, or the main window), each coordinate raised
// to 0 on its own if it would be negative.
void placeCentred(QWidget *window, const QRect &outer);

// Minimises the whole program: every window it shows.
void minimise();

// Writes the six-digit code and a newline to standard output, for scripts; false where it
// could not be written, which is said on standard error.
bool printCode(const Colour::Rgb &colour);

// Takes one colour from the screen without any window of the program's own and prints its
// code; returns the exit status: 0 when a colour was taken and printed, 1 on a cancel, where
// picking is not available or the code could not be written, which is said on standard error.
int pickAndPrint();

} // namespace Application
