/*
 * Takes positions from Placement and moves windows there, and minimises or restores them by the
 * state Qt reports; nothing is kept between calls.
 */
#include "windowarrangement.h"

#include "core/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace WindowArrangement {

void placeCentred(QWidget *window, const QRect &outer)
{
    const Placement::Position position =
        Placement::centredOn({outer.left(), outer.top(), outer.width(), outer.height()},
                             window->width(), window->height());
    window->move(position.left, position.top);
}

void placeBeside(QWidget *window, const QWidget *other)
{
    // The monitor is the one other is on, wherever window is now, and its full area counts,
    // taskbar included.
    const QRect monitor = other->screen()->geometry();
    const QRect beside = other->geometry();
    const Placement::Position position =
        Placement::besideWindow({monitor.left(), monitor.top(), monitor.width(), monitor.height()},
                                {beside.left(), beside.top(), beside.width(), beside.height()},
                                window->width(), window->height(), 8);
    window->move(position.left, position.top);
}

void minimiseAll()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // showMinimized() also shows a widget, so a hidden one must be left out.
        if (window->isVisible())
            window->showMinimized();
    }
}

void restoreOwnerOf(const QWidget *window)
{
    // The parent may be a widget inside the owner: window() climbs to its top level. Without a
    // parent there is nothing to restore.
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && !window->isMinimized() && owner->isMinimized())
        owner->showNormal();
}

} // namespace WindowArrangement
