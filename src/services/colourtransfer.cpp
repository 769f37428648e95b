/*
 * Reads colours out of dropped data and clipboard text, both texts by the same reader, and puts
 * text on the clipboard.
 */
#include "colourtransfer.h"

#include "core/colourtext.h"
#include "core/qtcolour.h"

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
        // The data may claim a colour and yet not convert to a valid one; its text, if it has any,
        // is then tried.
        const QColor colour = qvariant_cast<QColor>(data->colorData());
        if (colour.isValid())
            return Colour::fromQColor(colour);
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
