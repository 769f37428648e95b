/*
 * Lets QLineEdit handle each event first and then emits the signal, so that receivers find the
 * edit already up to date.
 */
#include "clickablelineedit.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickableLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A release outside the edit, after dragging away, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Asked before the key is handled; without a selection nothing is copied, so nothing is
    // reported.
    const bool copies = event->matches(QKeySequence::Copy) && hasSelectedText();
    QLineEdit::keyPressEvent(event);
    if (copies)
        emit copied();
}
