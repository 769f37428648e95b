/*
 * Converts colours between spaces and mixes two of them, keeping track of coordinates marked
 * missing. convertedTo brings a colour into a space and carries the marks over; interpolated then
 * pairs coordinates by index and looks up hues in the first colour's space alone, so both colours
 * must already be in the same space. Hues travel round the circle, while the other coordinates are
 * weighted by alpha.
 */
#include "colourmix.h"

#include <cmath>

namespace Colour {

namespace {

using Spaces::Triple;

double normalisedHue(double hue)
{
    // fmod keeps the sign, so -30 stays -30 here and needs the turn added to become 330.
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360 : hue;
}

// The second hue moved by whole turns so that the way from the first to it is the one asked.
double adjustedHue(double from, double to, HueInterpolation hues)
{
    const double difference = to - from;
    switch (hues) {
    case HueInterpolation::Shorter:
        if (difference > 180)
            return to - 360;
        if (difference < -180)
            return to + 360;
        return to;
    case HueInterpolation::Longer:
        if (difference > 0 && difference < 180)
            return to - 360;
        // Equal hues land here too: the longer way between them is a full turn.
        if (difference > -180 && difference <= 0)
            return to + 360;
        return to;
    case HueInterpolation::Increasing:
        return difference < 0 ? to + 360 : to;
    case HueInterpolation::Decreasing:
        return difference > 0 ? to - 360 : to;
    }
    return to;
}

} // namespace

Triple SpacedColour::resolved() const
{
    Triple values = coordinates;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (missing[i])
            values[i] = 0;
    }
    return values;
}

SpacedColour convertedTo(const SpacedColour &colour, const ColourSpace &space, bool forMixing)
{
    SpacedColour result = colour;
    result.space = &space;
    // Spaces are compared by address. A colour already there keeps its marks as they are, and its
    // hue is not tested for being powerless.
    if (colour.space == &space)
        return result;
    result.coordinates = converted(colour.resolved(), *colour.space, space);
    // The old marks are by position in the old space, so they are cleared and set again only where
    // the new space has an analogous coordinate.
    result.missing = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto analogue = colour.space->coordinates[i].analogue;
        if (!colour.missing[i] || analogue == Coordinate::Analogue::None)
            continue;
        for (std::size_t j = 0; j < 3; ++j) {
            if (space.coordinates[j].analogue == analogue)
                result.missing[j] = true;
        }
    }
    // A powerless hue is marked missing so that interpolated takes the other colour's hue instead
    // of turning through a meaningless angle.
    if (forMixing && space.polar() && space.hueIsPowerless(result.coordinates)) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (space.coordinates[j].hue)
                result.missing[j] = true;
        }
    }
    return result;
}

SpacedColour interpolated(const SpacedColour &from, const SpacedColour &to, double amount,
                          HueInterpolation hues)
{
    SpacedColour a = from;
    SpacedColour b = to;
    SpacedColour result = a;
    // What one colour misses, it takes from the other.
    for (std::size_t i = 0; i < 3; ++i) {
        if (a.missing[i] && !b.missing[i])
            a.coordinates[i] = b.coordinates[i];
        if (b.missing[i] && !a.missing[i])
            b.coordinates[i] = a.coordinates[i];
        result.missing[i] = a.missing[i] && b.missing[i];
    }
    result.alphaMissing = a.alphaMissing && b.alphaMissing;
    // Both missing, nothing is premultiplied.
    const double alphaA = a.alphaMissing ? (b.alphaMissing ? 1 : b.alpha) : a.alpha;
    const double alphaB = b.alphaMissing ? alphaA : b.alpha;
    const double alpha = alphaA + (alphaB - alphaA) * amount;
    result.alpha = result.alphaMissing ? 0 : alpha;
    for (std::size_t i = 0; i < 3; ++i) {
        if (result.missing[i]) {
            result.coordinates[i] = 0;
            continue;
        }
        if (from.space->coordinates[i].hue) {
            const double hueA = normalisedHue(a.coordinates[i]);
            // From 350 to 10 the shorter way aims at 370, so halfway is 360, which normalises to
            // 0.
            const double hueB = adjustedHue(hueA, normalisedHue(b.coordinates[i]), hues);
            result.coordinates[i] = normalisedHue(hueA + (hueB - hueA) * amount);
            continue;
        }
        const double mixed = a.coordinates[i] * alphaA +
                             (b.coordinates[i] * alphaB - a.coordinates[i] * alphaA) * amount;
        // Dividing undoes the alpha weighting: 100 at alpha 1 mixed halfway with 0 at alpha 0
        // gives 50 / 0.5 = 100, so a fully transparent colour adds no tint.
        result.coordinates[i] = alpha == 0 ? mixed : mixed / alpha;
    }
    return result;
}

} // namespace Colour
