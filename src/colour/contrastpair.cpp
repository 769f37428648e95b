/*
 * Reads two colour texts into one pair of opaque screen colours, ready for the contrast figures.
 * The text colour is checked first, so where both are bad its refusal is the one reported. Mixing
 * waits until the background is known to be opaque.
 */
#include "contrastpair.h"

#include "colourtext.h"

namespace Colour {

ContrastPairReading readContrastPair(std::string_view text, std::string_view background)
{
    const ColourReading textReading = readColour(text);
    // A translucent reading has no colour set but is still usable here, so only the lack of both
    // refuses.
    if (!textReading.colour && !textReading.translucent)
        return {std::nullopt, textReading.refusal, false};
    const ColourReading backgroundReading = readColour(background);
    if (!backgroundReading.colour) {
        const bool translucent = backgroundReading.translucent.has_value();
        return {std::nullopt,
                translucent ? Refusal{Refusal::Reason::TranslucentBackground, {}}
                            : backgroundReading.refusal,
                true};
    }
    const Rgb under = *backgroundReading.colour;
    const EncodedSrgb shown = textReading.colour ? encoded(*textReading.colour)
                                                 : drawnOver(textReading.translucent->colour,
                                                             textReading.translucent->alpha, under);
    return {ContrastPair{shown, encoded(under)}, {}};
}

} // namespace Colour
