#include "swatch.h"

#include "core/namedcolours.h"
#include "core/qtcolour.h"

#include <QHelpEvent>
#include <QToolTip>

QString Swatch::colourDescription() const
{
    const Colour::Rgb colour = Colour::fromQColor(palette().color(QPalette::Window));
    const Colour::NearestName nearest = Colour::nearestNamedColour(colour);
    const QString code = QString::fromStdString(Colour::webCode(colour));
    const QString name = QString::fromLatin1(nearest.name.data(), qsizetype(nearest.name.size()));
    return nearest.exact ? QStringLiteral("%1 — %2 (точно)").arg(code, name)
                         : QStringLiteral("%1 — ближе всего %2").arg(code, name);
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
