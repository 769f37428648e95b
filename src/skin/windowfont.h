#pragma once

#include <QFont>

namespace Skin {

// The font both windows are written in: DejaVu Sans Condensed, 8 pt, text 13 pixels high at
// 96 DPI. Only the family and size are set; the rest comes from the desktop's font.
QFont windowFont();

} // namespace Skin
