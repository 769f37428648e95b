/*
 * Changes only the Window role in a copy of the window's palette, then sets that copy back.
 */
#include "windowcolour.h"

#include <QWidget>

namespace Skin {

void setWindowColour(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    window->setPalette(palette);
}

} // namespace Skin
