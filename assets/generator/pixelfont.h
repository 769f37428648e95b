#ifndef PIXELFONT_H
#define PIXELFONT_H

#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace PixelFont {

// Size of the lettering including its one-pixel outline; cell is the side of one font pixel.
QSize textSize(const QString &text, int cell);

// Draws light capitals with a dark outline; topLeft is the outer corner of the outline.
void drawText(QPainter &painter, QPoint topLeft, const QString &text, int cell);

} // namespace PixelFont

#endif
