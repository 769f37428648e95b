/*
 * Describes each colour space as a node that points to the space it is defined on, and converts by
 * walking those links. A conversion climbs from the source with toBase to the nearest space both
 * sides share, then comes down to the target with fromBase, so it does no more steps than the two
 * chains need. Every chain in the tables ends at xyzD65, and the loops rely on that to stop.
 * Screen colours use the same climb but leave it at the first space that Spaces can turn into
 * bytes. The tables are constant, and no call leaves state behind.
 */
#include "colourspace.h"

#include "asciicase.h"

#include <algorithm>

namespace Colour {

namespace {

using Spaces::Triple;
using Analogue = Coordinate::Analogue;

constexpr Coordinate red{.name = "r", .analogue = Analogue::Red};
constexpr Coordinate green{.name = "g", .analogue = Analogue::Green};
constexpr Coordinate blue{.name = "b", .analogue = Analogue::Blue};
constexpr std::array<Coordinate, 3> rgbCoordinates = {red, green, blue};
// These take the analogues of red, green and blue by position, so a missing coordinate can carry
// over between the XYZ spaces and the RGB ones.
constexpr std::array<Coordinate, 3> xyzCoordinates = {{
    {.name = "x", .analogue = Analogue::Red},
    {.name = "y", .analogue = Analogue::Green},
    {.name = "z", .analogue = Analogue::Blue},
}};

// Shared by the four polar spaces, at whichever index each keeps its hue: first in hsl and hwb,
// last in lch and oklch.
constexpr Coordinate hue{.name = "h", .hue = true, .analogue = Analogue::Hue};

Triple scaled(const Triple &coordinates, double first, double second, double third)
{
    return {coordinates[0] * first, coordinates[1] * second, coordinates[2] * third};
}

// A chroma this small leaves no hue to see (and conversions leave greys this much).
constexpr double achromatic = 1e-6;

} // namespace

namespace ColourSpaces {

const ColourSpace xyzD65{
    .name = "xyz-d65",
    .coordinates = xyzCoordinates,
    .predefined = true,
};

const ColourSpace xyzD50{
    .name = "xyz-d50",
    .coordinates = xyzCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::d50ToD65,
    .fromBase = Spaces::d65ToD50,
    .predefined = true,
};

const ColourSpace srgbLinear{
    .name = "srgb-linear",
    .coordinates = rgbCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::linearSrgbToXyz,
    .fromBase = Spaces::xyzToLinearSrgb,
    .predefined = true,
};

// Built on srgbLinear rather than on XYZ, so going between the two applies the curve alone and no
// matrix. The Spaces functions named here are overloaded, and the type of the member picks the
// Triple form.
const ColourSpace srgb{
    .name = "srgb",
    .coordinates = rgbCoordinates,
    .base = &srgbLinear,
    .toBase = Spaces::srgbToLinear,
    .fromBase = Spaces::linearToSrgb,
    .predefined = true,
};

// Saturation and lightness are held as 0-100 here but as 0-1 in Spaces, so both lambdas rescale
// them and leave the hue alone. The powerless test reads the 0-100 form.
const ColourSpace hsl{
    .name = "hsl",
    .coordinates = {{hue,
                     {.name = "s", .percentReference = 100, .analogue = Analogue::Colourfulness},
                     {.name = "l", .percentReference = 100, .analogue = Analogue::Lightness}}},
    .base = &srgb,
    .toBase = [](const Triple &c) { return Spaces::hslToSrgb(c[0], c[1] / 100, c[2] / 100); },
    .fromBase = [](const Triple &rgb) { return scaled(Spaces::srgbToHsl(rgb), 1, 100, 100); },
    .hueIsPowerless = [](const Triple &c) { return c[1] <= achromatic; },
};

// The hue is powerless once whiteness and blackness fill the whole colour: 60 and 40 make a grey
// whatever the hue. The margin is subtracted so that a sum a hair under 100 after a conversion
// still counts.
const ColourSpace hwb{
    .name = "hwb",
    .coordinates = {{hue,
                     {.name = "w", .percentReference = 100},
                     {.name = "b", .percentReference = 100}}},
    .base = &srgb,
    .toBase = [](const Triple &c) { return Spaces::hwbToSrgb(c[0], c[1] / 100, c[2] / 100); },
    .fromBase = [](const Triple &rgb) { return scaled(Spaces::srgbToHwb(rgb), 1, 100, 100); },
    .hueIsPowerless = [](const Triple &c) { return c[1] + c[2] >= 100 - achromatic; },
};

const ColourSpace displayP3{
    .name = "display-p3",
    .coordinates = rgbCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::displayP3ToXyz,
    .fromBase = Spaces::xyzToDisplayP3,
    .predefined = true,
};

// displayP3 is not built on this space, so the two meet at xyzD65 and a conversion between them
// goes through both matrices.
const ColourSpace displayP3Linear{
    .name = "display-p3-linear",
    .coordinates = rgbCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::linearDisplayP3ToXyz,
    .fromBase = Spaces::xyzToLinearDisplayP3,
    .predefined = true,
};

const ColourSpace a98Rgb{
    .name = "a98-rgb",
    .coordinates = rgbCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::a98RgbToXyz,
    .fromBase = Spaces::xyzToA98Rgb,
    .predefined = true,
};

// Hangs from xyzD50, as lab does, so a conversion between those two needs no chromatic adaptation.
const ColourSpace proPhotoRgb{
    .name = "prophoto-rgb",
    .coordinates = rgbCoordinates,
    .base = &xyzD50,
    .toBase = Spaces::proPhotoRgbToXyzD50,
    .fromBase = Spaces::xyzD50ToProPhotoRgb,
    .predefined = true,
};

const ColourSpace rec2020{
    .name = "rec2020",
    .coordinates = rgbCoordinates,
    .base = &xyzD65,
    .toBase = Spaces::rec2020ToXyz,
    .fromBase = Spaces::xyzToRec2020,
    .predefined = true,
};

const ColourSpace lab{
    .name = "lab",
    .coordinates = {{{.name = "l", .percentReference = 100, .analogue = Analogue::Lightness},
                     {.name = "a", .percentReference = 125, .analogue = Analogue::OpponentA},
                     {.name = "b", .percentReference = 125, .analogue = Analogue::OpponentB}}},
    .base = &xyzD50,
    .toBase = Spaces::labToXyzD50,
    .fromBase = Spaces::xyzD50ToLab,
};

// Lab's lightness runs to 100 where OKLab's runs to 1, and its chroma is larger to match, so the
// grey threshold is a hundred times oklch's: 1e-4 instead of 1e-6.
const ColourSpace lch{
    .name = "lch",
    .coordinates = {{{.name = "l", .percentReference = 100, .analogue = Analogue::Lightness},
                     {.name = "c", .percentReference = 150, .analogue = Analogue::Colourfulness},
                     hue}},
    .base = &lab,
    .toBase = Spaces::fromPolar,
    .fromBase = Spaces::toPolar,
    .hueIsPowerless = [](const Triple &c) { return c[1] <= achromatic * 100; },
};

const ColourSpace oklab{
    .name = "oklab",
    .coordinates = {{{.name = "l", .percentReference = 1, .analogue = Analogue::Lightness},
                     {.name = "a", .percentReference = 0.4, .analogue = Analogue::OpponentA},
                     {.name = "b", .percentReference = 0.4, .analogue = Analogue::OpponentB}}},
    .base = &xyzD65,
    .toBase = Spaces::oklabToXyz,
    .fromBase = Spaces::xyzToOklab,
};

const ColourSpace oklch{
    .name = "oklch",
    .coordinates = {{{.name = "l", .percentReference = 1, .analogue = Analogue::Lightness},
                     {.name = "c", .percentReference = 0.4, .analogue = Analogue::Colourfulness},
                     hue}},
    .base = &oklab,
    .toBase = Spaces::fromPolar,
    .fromBase = Spaces::toPolar,
    .hueIsPowerless = [](const Triple &c) { return c[1] <= achromatic; },
};

} // namespace ColourSpaces

namespace {

using namespace ColourSpaces;

// A space must be listed here for colourSpace() to find it by name; conversions follow the base
// links and don't consult the list.
const ColourSpace *const spaces[] = {&srgb,   &srgbLinear,  &displayP3, &displayP3Linear,
                                     &a98Rgb, &proPhotoRgb, &rec2020,   &xyzD50,
                                     &xyzD65, &hsl,         &hwb,       &lab,
                                     &lch,    &oklab,       &oklch};

// The number of links up to the root: 0 for xyzD65, 3 for hsl (srgb, srgbLinear, xyzD65).
int depth(const ColourSpace *space)
{
    int levels = 0;
    for (; space->base; space = space->base)
        ++levels;
    return levels;
}

// The second space must be the first one or lie on its chain of bases, for the loop has no other
// end.
Triple towardsRoot(Triple coordinates, const ColourSpace *from, const ColourSpace *until)
{
    for (; from != until; from = from->base)
        coordinates = from->toBase(coordinates);
    return coordinates;
}

// The links only lead upwards, so the recursion climbs to the ancestor first and applies each
// fromBase on its way back. From xyzD65 to hsl that gives srgbLinear, then srgb, then hsl.
Triple fromAncestor(const Triple &coordinates, const ColourSpace *ancestor, const ColourSpace *to)
{
    if (to == ancestor)
        return coordinates;
    return to->fromBase(fromAncestor(coordinates, ancestor, to->base));
}

// The nearest space both lead to, so that hsl to hwb passes through srgb alone.
const ColourSpace *commonBase(const ColourSpace *a, const ColourSpace *b)
{
    // Levelling the depths first lets the two chains be climbed in step until they meet. For hsl
    // (3) and oklch (2), hsl is lifted to srgb, then the pairs are srgbLinear with oklab and
    // xyzD65 with itself.
    int depthA = depth(a);
    int depthB = depth(b);
    for (; depthA > depthB; --depthA)
        a = a->base;
    for (; depthB > depthA; --depthB)
        b = b->base;
    while (a != b) {
        a = a->base;
        b = b->base;
    }
    return a;
}

} // namespace

std::span<const ColourSpace *const> colourSpaces()
{
    return spaces;
}

const ColourSpace *colourSpace(std::string_view name)
{
    // No table entry bears this short name, so it is matched before the search.
    if (equalIgnoringAsciiCase(name, "xyz"))
        return &xyzD65;
    const auto found = std::ranges::find_if(spaces, [&](const ColourSpace *space) {
        return equalIgnoringAsciiCase(name, space->name);
    });
    return found == std::end(spaces) ? nullptr : *found;
}

Triple converted(const Triple &coordinates, const ColourSpace &from, const ColourSpace &to)
{
    // For a space and itself the common base is that space, neither walk takes a step, and the
    // coordinates come back unchanged.
    const ColourSpace *common = commonBase(&from, &to);
    return fromAncestor(towardsRoot(coordinates, &from, common), common, &to);
}

ScreenSide screenSide(const Triple &coordinates, const ColourSpace &space)
{
    using Kind = ScreenSide::Kind;
    const ColourSpace *at = &space;
    Triple value = coordinates;
    // The value is converted before the pointer moves, since the conversion belongs to the space
    // being left. The root has no toBase, so its test inside the body must return before the step
    // is reached. For example, hsl stops at srgb, oklch at oklab, and lch climbs through lab and
    // xyzD50 to xyzD65.
    for (;; value = at->toBase(value), at = at->base) {
        if (at == &srgb)
            return {Kind::EncodedSrgb, value};
        if (at == &srgbLinear)
            return {Kind::LinearSrgb, value};
        if (at == &oklab)
            return {Kind::Oklab, value};
        if (at == &xyzD65)
            return {Kind::LinearSrgb, Spaces::xyzToLinearSrgb(value)};
    }
}

Rgb screenColour(const Triple &coordinates, const ColourSpace &space)
{
    const ScreenSide side = screenSide(coordinates, space);
    switch (side.kind) {
    case ScreenSide::Kind::EncodedSrgb:
        return Spaces::screenColourOfSrgb(side.coordinates);
    case ScreenSide::Kind::LinearSrgb:
        return Spaces::screenColour(side.coordinates);
    case ScreenSide::Kind::Oklab:
        return Spaces::screenColourOfOklab(side.coordinates);
    }
    // Each enumerator has returned by now; this gives the function a result for any other value.
    return {};
}

} // namespace Colour
