#pragma once

#include "colour.h"

#include <optional>
#include <string_view>

namespace Colour {

// The colours scripts send most, read without the general reader's work: exactly "#rrggbb"
// (digits in either case), or "rgb(R, G, B)" or "rgb(R G B)" with whole numbers from 0 to 255
// and nothing around them. Anything else, or any such text the general reader would read
// otherwise, is left to readColour: no colour here is not a refusal.
std::optional<Rgb> readPlainColour(std::string_view text);

// Exactly six hex digits, in either case, as red, green and blue.
std::optional<Rgb> readSixHexDigits(std::string_view digits);

} // namespace Colour
