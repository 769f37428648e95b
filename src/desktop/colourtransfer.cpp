#include "colourtransfer.h"

#include "colour/colourtext.h"
#include "colour/qtcolour.h"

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

// Dragged colour data is four 16-bit channels, red, green, blue and opacity; Qt gives data of any
// other length as an invalid colour. TINTORA's colours are opaque, as in pasted text, so a
// transparent one, zero bytes above all, is no colour either.
std::optional<Colour::Rgb> fromColourData(const QVariant &data)
{
    const QColor colour = qvariant_cast<QColor>(data);
    if (!colour.isValid() || colour.alpha() != 255)
        return std::nullopt;
    return Colour::fromQColor(colour);
}

} // namespace

std::optional<Colour::Rgb> fromMimeData(const QMimeData *data)
{
    // Data given as a colour is read as one alone: text that comes with it does not stand in
    // for colour data that is no colour.
    if (data->hasColor())
        return fromColourData(data->colorData());
    if (data->hasText())
        return fromText(data->text());
    return std::nullopt;
}

Colour::ColourReading fromClipboard()
{
    return Colour::readColour(QGuiApplication::clipboard()->text().toStdString());
}

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace ColourTransfer
