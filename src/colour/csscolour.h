#pragma once

#include "colour.h"
#include "cssscanner.h"
#include "refusal.h"

#include <optional>
#include <string>
#include <string_view>

// Colours written as CSS writes them: every form of CSS Color 4 that stands for an opaque
// colour, brought onto an sRGB screen as CSS does.
namespace Colour {

// A translucent colour: its colour on an sRGB screen and its alpha, from 0 to 1.
struct TranslucentColour
{
    Rgb colour;
    double alpha = 1;
};

// What a text reads as: the colour, or why it is not one.
struct ColourReading
{
    std::optional<Rgb> colour;
    Refusal refusal;
    // Where the colour is refused only for being translucent, the colour it is, for what draws
    // it over another.
    std::optional<TranslucentColour> translucent = std::nullopt;
};

// One CSS colour read off the front of text, which starts with it; the rest is left in text.
// Hex with 3, 4, 6 or 8 digits after '#', rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(),
// oklab(), oklch(), color(), contrast-color() and the named colours, in any letter case. An alpha
// under 1 is refused, and so are transparent and currentcolor; one above 1 is clamped to 1, as
// CSS does.
ColourReading readCssColour(std::string_view &text);

// The hex digits of a colour, as after '#': three or four each doubled, six or eight in pairs;
// the last of four or the last pair of eight is the alpha.
ColourReading readHexColour(std::string_view digits);

} // namespace Colour
