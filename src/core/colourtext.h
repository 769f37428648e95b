#pragma once

#include "colour.h"

#include <optional>
#include <string>
#include <string_view>

// A colour as text: read from what a person types or pastes, and written out in CSS forms.
namespace Colour {

// Reads, with spaces and tabs around ignored and letters in any case: six or three hex digits
// with or without '#' ("FF8000", "#fdc" = FFDDCC), rgb(R, G, B) or rgb(R G B) with whole
// numbers clamped to 0-255, or a CSS colour name. Anything else, alpha included, is refused.
std::optional<Rgb> readColourText(std::string_view text);

// "#FF8000"
std::string hashCode(Rgb rgb);

// "rgb(255, 128, 0)"
std::string rgbFunction(Rgb rgb);

// "hsl(30, 100%, 50%)": whole numbers rounded half away from zero, hue in [0, 360), and
// hue 0 with saturation 0% for a grey.
std::string hslFunction(Rgb rgb);

} // namespace Colour
