#include "mouselabel.h"

void MouseLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mouseDown(event);
}

void MouseLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const bool inside = rect().contains(event->position().toPoint());
        const bool click = m_leftDown && inside;
        m_leftDown = false;
        if (click)
            emit clicked();
    }
    emit mouseUp(event);
}

// The second press of a double click is a press like any other.
void MouseLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}
