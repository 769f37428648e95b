/*
 * Turns the panel's palette background into words for its tool tip.
 */
#include "swatch.h"

#include "colour/qtcolour.h"
#include "colourdescription.h"

#include <QHelpEvent>
#include <QToolTip>

QString Swatch::colourDescription() const
{
    // The leading :: reaches the free function; unqualified, the name would find this method
    // itself.
    return ::colourDescription(Colour::fromQColor(palette().color(QPalette::Window)));
}

bool Swatch::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), colourDescription(),
                           this);
        return true;
    }
    return MouseLabel::event(event);
}
