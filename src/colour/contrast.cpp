/*
 * Measures how well one colour reads on another and judges the result. Colours of 0 to 255 become
 * fractions through encoded, or through drawnOver where the text is translucent, and both figures
 * are worked out from those unrounded fractions. The WCAG ratio and the APCA figure use separate
 * luminance formulas, so a luminance from one must not be fed to the other. The ratio alone
 * decides levels and requirements. The functions share no state and can be called in any order.
 */
#include "contrast.h"

#include "asciicase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Colour {

namespace {

// One gamma-encoded sRGB channel to linear light, as WCAG 2.2 writes it (with sRGB's own
// threshold, 0.04045, not WCAG 2.0's 0.03928).
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// APCA-W3 0.1.9 with its constants 0.0.98G-4g.
namespace Apca {
constexpr double mainTrc = 2.4;
constexpr double redCoefficient = 0.2126729;
constexpr double greenCoefficient = 0.7151522;
constexpr double blueCoefficient = 0.0721750;
constexpr double normalBackground = 0.56;
constexpr double normalText = 0.57;
constexpr double reverseText = 0.62;
constexpr double reverseBackground = 0.65;
constexpr double blackThreshold = 0.022;
constexpr double blackClamp = 1.414;
constexpr double scale = 1.14;
constexpr double lowOffset = 0.027;
constexpr double deltaYMinimum = 0.0005;
constexpr double lowClip = 0.1;

// APCA's screen luminance: a plain 2.4 power, as a monitor shows it.
double luminance(const EncodedSrgb &c)
{
    // The coefficients add up to about 1, so white comes out at about 1 and black at 0, before the
    // clamp.
    return redCoefficient * std::pow(c.red, mainTrc) +
           greenCoefficient * std::pow(c.green, mainTrc) +
           blueCoefficient * std::pow(c.blue, mainTrc);
}

// Near black, a soft clamp lifts the luminance, as flare does on a screen.
double softClamped(double y)
{
    // The lift is nothing at the threshold and grows below it, so the curve has no jump: pure
    // black goes from 0 to about 0.0045.
    return y > blackThreshold ? y : y + std::pow(blackThreshold - y, blackClamp);
}
} // namespace Apca

} // namespace

EncodedSrgb encoded(Rgb rgb)
{
    return {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0};
}

EncodedSrgb drawnOver(Rgb text, double alpha, Rgb background)
{
    // Black at alpha 0.25 over white gives (0 * 0.25 + 255 * 0.75) / 255 = 0.75.
    const auto mixed = [alpha](int over, int under) {
        return (over * alpha + under * (1 - alpha)) / 255.0;
    };
    return {mixed(text.red, background.red), mixed(text.green, background.green),
            mixed(text.blue, background.blue)};
}

double relativeLuminance(const EncodedSrgb &c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrastRatio(const EncodedSrgb &text, const EncodedSrgb &background)
{
    const double one = relativeLuminance(text);
    const double other = relativeLuminance(background);
    // Adding 0.05 keeps the divisor above zero for black and sets the top of the scale: black on
    // white is 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double lightnessContrast(const EncodedSrgb &text, const EncodedSrgb &background)
{
    using namespace Apca;
    const double textY = softClamped(luminance(text));
    const double backgroundY = softClamped(luminance(background));
    if (std::abs(backgroundY - textY) < deltaYMinimum)
        return 0;
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, normalBackground) - std::pow(textY, normalText)) * scale;
        // The clip is tested before the offset is taken off, so the smallest result other than 0
        // is about 7.3. Black on white gives about 106.0.
        return sapc < lowClip ? 0 : (sapc - lowOffset) * 100;
    }
    // Light text has its own exponents, so swapping a pair does more than change the sign: white
    // on black gives about -107.9.
    const double sapc =
        (std::pow(backgroundY, reverseBackground) - std::pow(textY, reverseText)) * scale;
    return sapc > -lowClip ? 0 : (sapc + lowOffset) * 100;
}

ContrastFigures contrastOf(const EncodedSrgb &text, const EncodedSrgb &background)
{
    return {contrastRatio(text, background), lightnessContrast(text, background)};
}

ContrastLevel contrastLevel(double ratio)
{
    // Tested from the strictest down, with the limits included: 4.5 exactly is AA, 4.499 is
    // AALarge.
    if (ratio >= 7)
        return ContrastLevel::AAA;
    if (ratio >= 4.5)
        return ContrastLevel::AA;
    if (ratio >= 3)
        return ContrastLevel::AALarge;
    return ContrastLevel::Fail;
}

std::optional<ContrastRequirement> contrastRequirement(std::string_view name)
{
    constexpr std::pair<std::string_view, ContrastRequirement> names[] = {
        {"aaa", ContrastRequirement::AAA},
        {"aaa-large", ContrastRequirement::AAALarge},
        {"aa", ContrastRequirement::AA},
        {"aa-large", ContrastRequirement::AALarge},
        {"ui", ContrastRequirement::UserInterface},
    };
    for (const auto &[known, requirement] : names) {
        if (equalIgnoringAsciiCase(name, known))
            return requirement;
    }
    return std::nullopt;
}

bool meets(double ratio, ContrastRequirement requirement)
{
    switch (requirement) {
    case ContrastRequirement::AAA:
        return ratio >= 7;
    case ContrastRequirement::AAALarge:
    case ContrastRequirement::AA:
        return ratio >= 4.5;
    case ContrastRequirement::AALarge:
    case ContrastRequirement::UserInterface:
        return ratio >= 3;
    }
    // Reached only by a value outside the enumerators, which meets nothing.
    return false;
}

Rgb contrastColour(Rgb rgb)
{
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const EncodedSrgb colour = encoded(rgb);
    // White wins up to a relative luminance of about 0.179, where both ratios are about 4.58.
    return contrastRatio(encoded(white), colour) >= contrastRatio(encoded(black), colour) ? white
                                                                                          : black;
}

} // namespace Colour
