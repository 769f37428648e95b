#pragma once

#include "colour/colour.h"
#include "colour/csscolour.h"

#include <optional>

class QMimeData;
class QString;

// Colours coming in from other programs, by the clipboard or a drop, and going out by the
// clipboard.
namespace ColourTransfer {

// The colour that mime data carries: a dragged colour (application/x-color), or text that
// reads as a colour.
std::optional<Colour::Rgb> fromMimeData(const QMimeData *data);

// The colour the clipboard's text reads as, or why it is none.
Colour::ColourReading fromClipboard();

void copyText(const QString &text);

} // namespace ColourTransfer
