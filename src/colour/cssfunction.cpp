/*
 * Keeps one constant table for each CSS colour function and finds a table by name. cssFunction()
 * hands out a pointer into these tables, so the caller frees nothing. From there numbers go one
 * way through clamped() and coordinatesOf() into the table's colour space, and a screen colour
 * comes back through channelsOf or numberOf(). The scale and limits set by number() and
 * percentage() serve both directions, so changing one changes both.
 */
#include "cssfunction.h"

#include "asciicase.h"

#include <algorithm>

namespace Colour {

namespace {

using Spaces::Triple;
using Kind = CssChannel::Kind;
using Legacy = CssFunction::Legacy;

// As a limit, infinity makes std::clamp leave that side of the range open.
constexpr double unbounded = std::numeric_limits<double>::infinity();

Triple encodedOf(Rgb rgb)
{
    return {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0};
}

Triple linearOf(Rgb rgb)
{
    return {Spaces::channelToLinear(rgb.red), Spaces::channelToLinear(rgb.green),
            Spaces::channelToLinear(rgb.blue)};
}

Triple labOf(Rgb rgb)
{
    // Linear sRGB gives XYZ for D65 white while Lab here is relative to D50, so the adaptation
    // must come between the two. Oklab takes the D65 values directly.
    return Spaces::xyzD50ToLab(Spaces::d65ToD50(Spaces::linearSrgbToXyz(linearOf(rgb))));
}

Triple oklabOf(Rgb rgb)
{
    return Spaces::xyzToOklab(Spaces::linearSrgbToXyz(linearOf(rgb)));
}

// With number(125), 50% stands for 62.5 while a plain 50 stays 50.
constexpr CssChannel number(double fullScale, double lowest = -unbounded,
                            double highest = unbounded)
{
    return {Kind::Number, fullScale, lowest, highest, {}};
}

// Saturation, lightness, whiteness, blackness: percentages, and numbers as if they were.
constexpr CssChannel percentage(double lowest, double highest)
{
    return {Kind::Number, 100, lowest, highest, "%"};
}

// A hue in degrees.
constexpr CssChannel hue = {Kind::Hue, 0, -unbounded, unbounded, {}};

constexpr CssChannel byte = number(255, 0, 255);

} // namespace

namespace CssFunctions {

const CssFunction rgb{
    .name = "rgb",
    .alias = "rgba",
    .legacy = Legacy::Alike,
    .colourSpace = &ColourSpaces::srgb,
    .channels = {{byte, byte, byte}},
    .channelsOf =
        [](Rgb rgb) {
            return Triple{double(rgb.red), double(rgb.green), double(rgb.blue)};
        },
    .usualDecimals = 0,
};

const CssFunction hsl{
    .name = "hsl",
    .alias = "hsla",
    .legacy = Legacy::PercentagesAfterHue,
    .colourSpace = &ColourSpaces::hsl,
    .channels = {{hue, percentage(0, 100), percentage(0, 100)}},
    .hue = 0,
    .chroma = 1,
    .channelsOf =
        [](Rgb rgb) {
            const Triple hsl = Spaces::srgbToHsl(encodedOf(rgb));
            // The conversion counts saturation and lightness to 1, the channels count them to 100:
            // 0.25 becomes 25.
            return Triple{hsl[0], hsl[1] * 100, hsl[2] * 100};
        },
    .usualDecimals = 1,
};

const CssFunction hwb{
    .name = "hwb",
    .colourSpace = &ColourSpaces::hwb,
    .channels = {{hue, percentage(-unbounded, unbounded), percentage(-unbounded, unbounded)}},
    .hue = 0,
    .channelsOf =
        [](Rgb rgb) {
            const Triple hwb = Spaces::srgbToHwb(encodedOf(rgb));
            return Triple{hwb[0], hwb[1] * 100, hwb[2] * 100};
        },
    .usualDecimals = 1,
};

const CssFunction lab{
    .name = "lab",
    .colourSpace = &ColourSpaces::lab,
    .channels = {{number(100, 0, 100), number(125), number(125)}},
    .channelsOf = labOf,
    .usualDecimals = 1,
};

const CssFunction lch{
    .name = "lch",
    .colourSpace = &ColourSpaces::lch,
    .channels = {{number(100, 0, 100), number(150, 0), hue}},
    .hue = 2,
    .chroma = 1,
    .channelsOf = [](Rgb rgb) { return Spaces::toPolar(labOf(rgb)); },
    .usualDecimals = 1,
};

const CssFunction oklab{
    .name = "oklab",
    .colourSpace = &ColourSpaces::oklab,
    .channels = {{number(1, 0, 1), number(0.4), number(0.4)}},
    .channelsOf = oklabOf,
    .usualDecimals = 3,
};

const CssFunction oklch{
    .name = "oklch",
    .colourSpace = &ColourSpaces::oklch,
    .channels = {{number(1, 0, 1), number(0.4, 0), hue}},
    .hue = 2,
    .chroma = 1,
    .channelsOf = [](Rgb rgb) { return Spaces::toPolar(oklabOf(rgb)); },
    .usualDecimals = 3,
};

} // namespace CssFunctions

namespace {

// A function left out of this list is not found by name, even when declared above.
constexpr const CssFunction *functions[] = {
    &CssFunctions::rgb, &CssFunctions::hsl,   &CssFunctions::hwb,  &CssFunctions::lab,
    &CssFunctions::lch, &CssFunctions::oklab, &CssFunctions::oklch};

} // namespace

double CssFunction::numberOf(std::size_t channel, double coordinate) const
{
    // The inverse of coordinateOf(): with a fullScale of 100 and a reference of 1, 0.25 becomes
    // 25. A hue must return early, as its fullScale of 0 would turn every angle into 0.
    const double fullScale = channels[channel].fullScale;
    const double reference = colourSpace->coordinates[channel].percentReference;
    if (channels[channel].kind == CssChannel::Kind::Hue || fullScale == reference)
        return coordinate;
    return coordinate / reference * fullScale;
}

const CssFunction *cssFunction(std::string_view name)
{
    const auto found = std::ranges::find_if(functions, [&](const CssFunction *function) {
        // Without the test for an empty alias, an empty name would match the first function that
        // has none.
        return equalIgnoringAsciiCase(name, function->name) ||
               (!function->alias.empty() && equalIgnoringAsciiCase(name, function->alias));
    });
    return found == std::end(functions) ? nullptr : *found;
}

} // namespace Colour
