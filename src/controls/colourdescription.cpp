/*
 * Joins a colour's web code and its nearest named colour into one translatable phrase, worded
 * differently for an exact match.
 */
#include "colourdescription.h"

#include "colour/namedcolours.h"

#include <QCoreApplication>

QString colourDescription(Colour::Rgb rgb)
{
    const Colour::NearestName nearest = Colour::nearestNamedColour(rgb);
    const QString code = QString::fromStdString(Colour::webCode(rgb));
    // The size goes with the pointer, so no terminating null is needed.
    const QString name = QString::fromUtf8(nearest.name.data(), qsizetype(nearest.name.size()));
    return nearest.exact
               ? QCoreApplication::translate("ColourDescription", "%1 — %2 (точно)").arg(code, name)
               : QCoreApplication::translate("ColourDescription", "%1 — ближе всего %2")
                     .arg(code, name);
}
