#include "windowskin.h"

#include "windowcolour.h"
#include "windowfont.h"

#include <QWidget>

namespace Skin {

void dressWindow(QWidget *window)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    setWindowColour(window);
    window->setFont(windowFont());
}

} // namespace Skin
