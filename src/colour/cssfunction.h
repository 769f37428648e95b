#pragma once

#include "colour.h"
#include "colourspace.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace Colour {

// One channel of a CSS colour function.
struct CssChannel
{
    // A number or a percentage; or a hue, a number of degrees or an angle.
    enum class Kind { Number, Hue };

    Kind kind = Kind::Number;
    // What 100% stands for; a number is taken as it is.
    double fullScale = 1;
    // The range the channel is clamped to as it is read.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    // What is written after the number.
    std::string_view unit;
};

// One colour function of CSS other than color(), as both the reader and the writer take it: its
// name, its channels, the colour they stand for and the numbers a colour is written with. The
// small steps that every colour read takes are written here, where the reader inlines them.
struct CssFunction
{
    // Whether the legacy form with commas exists, and what it takes: numbers alike (all numbers
    // or all percentages), or percentages after the hue.
    enum class Legacy { None, Alike, PercentagesAfterHue };

    std::string_view name;
    // The legacy name that reads alike (rgba, hsla), or empty.
    std::string_view alias = {};
    Legacy legacy = Legacy::None;
    // The space whose coordinates the channels are, as mixes and relative colours take them.
    const ColourSpace *colourSpace;
    std::array<CssChannel, 3> channels;
    // The place of the hue, and of what makes it matter (chroma, saturation); -1 for none.
    int hue = -1;
    int chroma = -1;
    // The exact channels of a colour on the screen, as the writer starts from them.
    Spaces::Triple (*channelsOf)(Rgb rgb);
    // The decimals that most colours need in all three numbers.
    int usualDecimals;

    // A channel's number as the coordinate of colourSpace, and back: a hue is degrees in both,
    // the rest scale by what 100% stands for in each (most of them the same).
    double coordinateOf(std::size_t channel, double number) const
    {
        const double fullScale = channels[channel].fullScale;
        const double reference = colourSpace->coordinates[channel].percentReference;
        if (channels[channel].kind == CssChannel::Kind::Hue || fullScale == reference)
            return number;
        return number / fullScale * reference;
    }
    double numberOf(std::size_t channel, double coordinate) const;

    // The channels, as read, as coordinates of colourSpace.
    Spaces::Triple coordinatesOf(const Spaces::Triple &numbers) const
    {
        return {coordinateOf(0, numbers[0]), coordinateOf(1, numbers[1]),
                coordinateOf(2, numbers[2])};
    }

    // The channels clamped as CSS clamps them when it reads them.
    Spaces::Triple clamped(Spaces::Triple values) const
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::clamp(values[i], channels[i].lowest, channels[i].highest);
        return values;
    }
};

// rgb(), hsl(), hwb(), lab(), lch(), oklab() and oklch(), each the one declaration that the reader
// and the built-in forms that write it take.
namespace CssFunctions {
extern const CssFunction rgb, hsl, hwb, lab, lch, oklab, oklch;
} // namespace CssFunctions

// A function by its name or alias, in any letter case; nullptr for none.
const CssFunction *cssFunction(std::string_view name);

} // namespace Colour
