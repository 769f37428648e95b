#pragma once

#include "colour.h"
#include "colourspaces.h"

#include <array>
#include <span>
#include <string_view>

namespace Colour {

// One coordinate of a colour space, as CSS names and scales it.
struct Coordinate
{
    // What a coordinate stands for, across spaces: a missing coordinate is carried into the
    // analogous one of another space (CSS's analogous components).
    enum class Analogue {
        None,
        Red,
        Green,
        Blue,
        Lightness,
        Colourfulness,
        Hue,
        OpponentA,
        OpponentB
    };

    // Its keyword in a relative colour: r, h, l, x, …
    std::string_view name;
    // What 100% stands for.
    double percentReference = 1;
    bool hue = false;
    Analogue analogue = Analogue::None;
};

// One colour space: its coordinates, the space it is defined on and the two ways between them.
// CIE XYZ relative to D65 is the root every space leads to.
struct ColourSpace
{
    // The name color() and color-mix() know it by.
    std::string_view name;
    std::array<Coordinate, 3> coordinates;
    const ColourSpace *base = nullptr;
    Spaces::Triple (*toBase)(const Spaces::Triple &) = nullptr;
    Spaces::Triple (*fromBase)(const Spaces::Triple &) = nullptr;
    // Whether color() takes the space (the others have functions of their own).
    bool predefined = false;
    // For a polar space: whether the hue of a colour means nothing, as for a grey.
    bool (*hueIsPowerless)(const Spaces::Triple &) = nullptr;

    bool polar() const { return hueIsPowerless != nullptr; }
};

namespace ColourSpaces {
extern const ColourSpace xyzD65, xyzD50, srgbLinear, srgb, hsl, hwb, displayP3, displayP3Linear,
    a98Rgb, proPhotoRgb, rec2020, lab, lch, oklab, oklch;
} // namespace ColourSpaces

// Every space, in the order CSS lists them.
std::span<const ColourSpace *const> colourSpaces();

// A space by its name, in any letter case; nullptr for none. The name xyz is xyz-d65's.
const ColourSpace *colourSpace(std::string_view name);

// A colour's coordinates from one space into another.
Spaces::Triple converted(const Spaces::Triple &coordinates, const ColourSpace &from,
                         const ColourSpace &to);

// Where a colour meets the screen: the first of gamma-encoded sRGB, linear-light sRGB and OKLab
// that its space leads to (XYZ is taken on to linear light), with its coordinates there. Each
// space starts from the one its readers always started from, so that a colour lands on the same
// code whichever way it was written.
struct ScreenSide
{
    enum class Kind { EncodedSrgb, LinearSrgb, Oklab };
    Kind kind;
    Spaces::Triple coordinates;
};
ScreenSide screenSide(const Spaces::Triple &coordinates, const ColourSpace &space);

// The colour an sRGB screen shows for coordinates in a space, brought into its gamut if need be.
Rgb screenColour(const Spaces::Triple &coordinates, const ColourSpace &space);

} // namespace Colour
