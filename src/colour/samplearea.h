#pragma once

#include "colour.h"

#include <array>
#include <vector>

// A square of screen pixels taken as one colour while picking: its sizes, and the colour its
// pixels' light mixes to.
namespace Colour {

// The sides a square can have, in screen pixels, smallest first; 1 is a single pixel.
inline constexpr std::array<int, 9> sampleSizes{1, 3, 5, 7, 9, 11, 15, 21, 31};

bool isSampleSize(int size);

// The size steps sizes larger (or smaller, where negative) than size, held at the ends; a size
// that is none of sampleSizes starts from the nearest one below it.
int steppedSampleSize(int size, int steps);

// The colour that the pixels' light mixes to, as the eye sees an area from a step back: each
// channel turned into linear light, averaged, and encoded back, rounded. A black and white
// checkerboard gives BCBCBC, not 808080. Black for no pixels.
Rgb averageInLinearLight(const std::vector<Rgb> &pixels);

} // namespace Colour
