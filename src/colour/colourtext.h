#pragma once

#include "colour.h"
#include "csscolour.h"

#include <optional>
#include <string>
#include <string_view>

// A colour as text, read from what a person types or pastes.
namespace Colour {

// Reads one opaque colour as people copy it: any CSS colour (see readCssColour), six or three
// hex digits without '#', or six after "0x"; with white space and invisible characters around,
// in quotes, with a CSS property before it ("color:", "--accent:") and "!important", ';' or ','
// after it, or as an attribute's value ("fill=\"#ff8000\"", "style='color: red'") or a JSON
// member's. Refused, with the reason: text longer than 256 bytes, control characters, brackets
// that do not pair, two colours, anything else.
ColourReading readColour(std::string_view text);

// The colour of readColour, without the reason.
std::optional<Rgb> readColourText(std::string_view text);

} // namespace Colour
