#pragma once

#include "colourspace.h"

#include <array>

// Colours as CSS holds them before they reach a screen, and mixing them as color-mix() does.
namespace Colour {

// A colour's coordinates in a space and its alpha, any of them possibly missing (none).
struct SpacedColour
{
    const ColourSpace *space = &ColourSpaces::srgb;
    Spaces::Triple coordinates{};
    double alpha = 1;
    std::array<bool, 3> missing{};
    bool alphaMissing = false;

    // The coordinates with the missing ones as 0, as a conversion takes them.
    Spaces::Triple resolved() const;
};

// How a hue travels between two colours.
enum class HueInterpolation { Shorter, Longer, Increasing, Decreasing };

// The colour in another space. A missing coordinate stays missing in the analogous coordinate
// of the new space; forMixing also takes a hue that means nothing there (a grey's) as missing.
SpacedColour convertedTo(const SpacedColour &colour, const ColourSpace &space, bool forMixing);

// The colour at amount (0-1) of the way from one colour to the other, both already in the space
// of interpolation: a missing coordinate takes the other colour's, and the coordinates are
// mixed premultiplied by alpha.
SpacedColour interpolated(const SpacedColour &from, const SpacedColour &to, double amount,
                          HueInterpolation hues);

} // namespace Colour
