#pragma once

#include <QFont>

namespace Skin {

// The font the windows are written in: DejaVu Sans Condensed, 8 pt, text 13 pixels high at
// 96 DPI. Only the family and size are set; the rest comes from the desktop's font.
QFont windowFont();

// Where the system has not that font (Windows), the program brings it: the fonts/ folder beside
// the program, read before the first window is made.
void addBundledFonts();

} // namespace Skin
