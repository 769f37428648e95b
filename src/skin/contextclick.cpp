#include "contextclick.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

void ContextClick::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool ContextClick::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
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
    case QEvent::ContextMenu:
        // The platform's own menu request comes with the press; the menu waits for the
        // release, so that the press may still become a drag.
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    default:
        break;
    }
    return false;
}
