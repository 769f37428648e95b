#pragma once

#include "colour.h"

#include <optional>
#include <span>
#include <string_view>

// The named colours of CSS (aliceblue ... yellowgreen), without "transparent".
namespace Colour {

struct NamedColour
{
    std::string_view name;
    Rgb rgb;
};

// Every named colour in alphabetical order, lower case. Some values have two names
// (aqua and cyan, fuchsia and magenta, each gray and its grey).
std::span<const NamedColour> namedColours();

// The colour with that name, the letters in any case.
std::optional<Rgb> namedColour(std::string_view name);

struct NearestName
{
    std::string_view name;
    bool exact = false;
};

// The named colour that looks closest (CIEDE2000); exact when it has this very value. Of two
// names for one value, the first in alphabetical order is given.
NearestName nearestNamedColour(Rgb rgb);

} // namespace Colour
