#pragma once

class QRect;
class QWidget;

// What the program does with its windows as a whole.
namespace WindowArrangement {

// Moves a window to the centre of outer (a screen, or the main window), each coordinate raised
// to 0 on its own if it would be negative.
void placeCentred(QWidget *window, const QRect &outer);

// Puts a window beside another, on its right or, with no room there on its monitor, its left.
void placeBeside(QWidget *window, const QWidget *other);

// Minimises the whole program: every window it shows.
void minimiseAll();

// Brings back the window's owner, minimised, once the window itself is restored: a modal
// window's owner takes no input, so nothing could restore it otherwise.
void restoreOwnerOf(const QWidget *window);

} // namespace WindowArrangement
