#pragma once

#include "contrast.h"
#include "refusal.h"

#include <optional>
#include <string_view>

namespace Colour {

// Text in one colour on a background of another, as they show on the screen.
struct ContrastPair
{
    EncodedSrgb text;
    EncodedSrgb background;
};

// A pair read from the texts of its two colours, or why it was refused and which colour was.
struct ContrastPairReading
{
    std::optional<ContrastPair> pair;
    Refusal refusal;
    bool backgroundRefused = false;
};

// Reads both colours as readColour does. A translucent text colour is drawn over the background;
// a translucent background is refused, as nothing is known beneath it.
ContrastPairReading readContrastPair(std::string_view text, std::string_view background);

} // namespace Colour
