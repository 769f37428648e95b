/*
 * Centres a window in a rectangle, and minimises or restores windows by the state Qt reports at
 * each call.
 */
#include "windows.h"

#include "core/placement.h"

#include <QApplication>
#include <QWidget>

namespace Windows {

void placeCentred(QWidget *window, const QRect &outer)
{
    const Placement::Position position =
        Placement::centredOn({outer.left(), outer.top(), outer.width(), outer.height()},
                             window->width(), window->height());
    window->move(position.left, position.top);
}

void minimiseAll()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->showMinimized();
    }
}

void restoreOwnerOf(const QWidget *window)
{
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // Nothing happens while window is itself minimised, and once the owner is back a repeated call
    // changes nothing.
    if (owner && !window->isMinimized() && owner->isMinimized())
        owner->showNormal();
}

} // namespace Windows
