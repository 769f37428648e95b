#include "colourtransfer.h"

#include "core/colourtext.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

namespace ColourTransfer {

namespace {

std::optional<Colour::Rgb> fromText(const QString &text)
{
    return Colour::readColourText(text.toStdString());
}

} // namespace

std::optional<Colour::Rgb> fromMimeData(const QMimeData *data)
{
    if (data->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (colour.isValid())
            return Colour::Rgb{colour.red(), colour.green(), colour.blue()};
    }
    if (data->hasText())
        return fromText(data->text());
    return std::nullopt;
}

std::optional<Colour::Rgb> fromClipboard()
{
    return fromText(QGuiApplication::clipboard()->text());
}

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace ColourTransfer
