/*
 * Steps a picking square through the table of allowed sides, and mixes pixels by summing in linear
 * light and encoding only the mean.
 */
#include "samplearea.h"

#include "colourspaces.h"

#include <algorithm>
#include <cmath>

namespace Colour {

bool isSampleSize(int size)
{
    return std::find(sampleSizes.begin(), sampleSizes.end(), size) != sampleSizes.end();
}

int steppedSampleSize(int size, int steps)
{
    // The side before the first larger one is size itself or the nearest below: 8 gives 7, and one
    // step up 9. Below 1 there is none, so index 0 stands in.
    const auto above = std::upper_bound(sampleSizes.begin(), sampleSizes.end(), size);
    const int index = int(std::max(above - sampleSizes.begin() - 1, std::ptrdiff_t(0)));
    const int last = int(sampleSizes.size()) - 1;
    return sampleSizes[std::clamp(index + steps, 0, last)];
}

Rgb averageInLinearLight(const std::vector<Rgb> &pixels)
{
    // The mean below would divide by zero.
    if (pixels.empty())
        return {};
    double red = 0, green = 0, blue = 0;
    for (const Rgb &pixel : pixels) {
        red += Spaces::channelToLinear(pixel.red);
        green += Spaces::channelToLinear(pixel.green);
        blue += Spaces::channelToLinear(pixel.blue);
    }
    const double count = double(pixels.size());
    const auto encoded = [count](double sum) {
        return int(std::lround(Spaces::linearToSrgb(sum / count) * 255));
    };
    return {encoded(red), encoded(green), encoded(blue)};
}

} // namespace Colour
