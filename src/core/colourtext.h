#pragma once

#include "colour.h"
#include "csscolour.h"

#include <optional>
#include <string>
#include <string_view>

// A colour as text: read from what a person types or pastes, and written out in CSS forms.
namespace Colour {

// Reads one opaque colour as people copy it: any CSS colour (see readCssColour), six or three
// hex digits without '#', or six after "0x"; with white space around, a CSS property before it
// ("color:", "background-color:") and a ';' after it. Refused, with the reason: text longer
// than 256 bytes, control characters, brackets that do not pair, two colours, anything else.
ColourReading readColour(std::string_view text);

// The colour of readColour, without the reason.
std::optional<Rgb> readColourText(std::string_view text);

// "#FF8000"
std::string hashCode(Rgb rgb);

// "rgb(255, 128, 0)"
std::string rgbFunction(Rgb rgb);

// "hsl(30, 100%, 50%)": whole numbers rounded half away from zero, hue in [0, 360), and
// hue 0 with saturation 0% for a grey.
std::string hslFunction(Rgb rgb);

} // namespace Colour
