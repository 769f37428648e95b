/*
 * Sizes the label from a count of spaces, and draws and answers the keyboard without a caption.
 * Ten spaces, for instance, give a hint of 30 x 13.
 */
#include "hotspotlabel.h"

#include <QKeyEvent>
#include <QPainter>

void HotSpotLabel::setSpaces(int count)
{
    m_spaces = count;
    updateGeometry();
}

QSize HotSpotLabel::sizeHint() const
{
    return {3 * m_spaces, 13};
}

void HotSpotLabel::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // One pixel smaller, as a 1-pixel outline would otherwise fall outside the right and bottom
    // edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void HotSpotLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        break;
    default:
        MouseLabel::keyPressEvent(event);
    }
}
