/*
 * Sets a window's look first, then attaches the objects that follow it.
 */
#include "windowskin.h"

#include "ownframe.h"
#include "scalefollower.h"
#include "windowcolour.h"
#include "windowfont.h"

#include <QWidget>

namespace Skin {

void dressWindow(QWidget *window)
{
    // Changing this flag hides a window already shown, so call before show().
    window->setWindowFlag(Qt::FramelessWindowHint);
    setWindowColour(window);
    window->setFont(windowFont());
    new ScaleFollower(window);
    new OwnFrame(window);
}

} // namespace Skin
