#include "contextclick.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

void ContextClick::watch(QWidget *surface)
{
    m_surfaces.append(surface);
    surface->installEventFilter(this);
}

void ContextClick::dropKeyboardRequests(QWidget *control)
{
    control->installEventFilter(this);
}

bool ContextClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        // The platform asks for a menu as the right button goes down, and, on X11, as the
        // Menu key goes down too, before the key itself is seen.
        const bool byMouse =
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
        return !byMouse || m_surfaces.contains(watched);
    }
    if (!m_surfaces.contains(watched))
        return false;
    switch (event->type()) {
    // A press soon after another at the same place comes as a double click.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressedOn =
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton ? watched : nullptr;
        break;
    case QEvent::MouseMove:
        m_pressedOn = nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::RightButton && m_pressedOn == watched) {
            m_pressedOn = nullptr;
            emit clicked(release->globalPosition().toPoint());
        }
        break;
    }
    default:
        break;
    }
    return false;
}
