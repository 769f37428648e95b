#pragma once

#include "colour.h"

#include <optional>
#include <string_view>

// How readable text in one colour is on another: WCAG 2.2's contrast ratio and APCA's lightness
// contrast (APCA-W3 0.1.9, an advisory figure while WCAG 3 is a draft).
namespace Colour {

// A colour as sRGB's gamma-encoded channels, 0 to 1 each, unrounded.
struct EncodedSrgb
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

EncodedSrgb encoded(Rgb rgb);

// Text of the colour at alpha (0 to 1) drawn over an opaque background, as a browser draws it:
// mixed in gamma-encoded sRGB, and not rounded to 0-255.
EncodedSrgb drawnOver(Rgb text, double alpha, Rgb background);

// WCAG 2.2's relative luminance, 0 for black to 1 for white.
double relativeLuminance(const EncodedSrgb &colour);

// WCAG 2.2's contrast ratio, from 1 to 21; the same either way round.
double contrastRatio(const EncodedSrgb &text, const EncodedSrgb &background);

// APCA's lightness contrast Lc of text on background: positive for dark text on a light
// background, negative for light on dark, 0 where the contrast is too low to count.
double lightnessContrast(const EncodedSrgb &text, const EncodedSrgb &background);

// The figures of one pair of colours.
struct ContrastFigures
{
    double ratio = 1;     // WCAG 2.2's contrast ratio
    double lightness = 0; // APCA's Lc
};

ContrastFigures contrastOf(const EncodedSrgb &text, const EncodedSrgb &background);

// The levels a ratio can meet: the highest of WCAG 2.2's AAA (7:1), AA (4.5:1) and AA for large
// text (3:1), or none. Large text's AAA is AA's 4.5:1, and user-interface components and
// graphics need 3:1 (1.4.11), as large text at AA does.
enum class ContrastLevel { Fail, AALarge, AA, AAA };

ContrastLevel contrastLevel(double ratio);

// WCAG 2.2's requirements of contrast: AAA (7:1) and AA (4.5:1) for text, each for large text
// (4.5:1 and 3:1), and 1.4.11's 3:1 for user-interface components and graphics.
enum class ContrastRequirement { AAA, AAALarge, AA, AALarge, UserInterface };

// All of them, from the strictest.
constexpr ContrastRequirement contrastRequirements[] = {
    ContrastRequirement::AAA, ContrastRequirement::AAALarge, ContrastRequirement::AA,
    ContrastRequirement::AALarge, ContrastRequirement::UserInterface};

// A requirement by its name, in any letter case: aaa, aaa-large, aa, aa-large or ui.
std::optional<ContrastRequirement> contrastRequirement(std::string_view name);

// Whether the unrounded ratio meets the requirement.
bool meets(double ratio, ContrastRequirement requirement);

// White or black, whichever has the larger contrast ratio with the colour; white on a tie.
Rgb contrastColour(Rgb rgb);

} // namespace Colour
