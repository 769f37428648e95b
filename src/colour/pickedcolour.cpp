/*
 * Brings fractions, masked pixel values and raw bytes to whole channels from 0 to 255; readPixel()
 * makes the value that fromPixel() takes apart.
 */
#include "pickedcolour.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Colour {

namespace {

int fromUnit(double value)
{
    // std::clamp would pass NaN on to lround, whose result is then unspecified.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

int fromMasked(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const std::uint64_t largest = (std::uint64_t{1} << std::popcount(mask)) - 1;
    // Adding half the divisor rounds to nearest: 16 of 31 gives 4095 / 31, so 132. The 64-bit
    // product cannot overflow, even for a full-width mask.
    return static_cast<int>((value * std::uint64_t{255} + largest / 2) / largest);
}

} // namespace

Rgb fromUnitChannels(double red, double green, double blue)
{
    return {fromUnit(red), fromUnit(green), fromUnit(blue)};
}

Rgb fromPixel(std::uint32_t pixel, const PixelFormat &format)
{
    return {fromMasked(pixel, format.redMask), fromMasked(pixel, format.greenMask),
            fromMasked(pixel, format.blueMask)};
}

std::uint32_t readPixel(const unsigned char *bytes, int bytesPerPixel, bool mostSignificantFirst)
{
    std::uint32_t pixel = 0;
    for (int i = 0; i < bytesPerPixel; ++i) {
        // Takes the most significant byte first in either order.
        const int byte = mostSignificantFirst ? i : bytesPerPixel - 1 - i;
        pixel = (pixel << 8) | bytes[byte];
    }
    return pixel;
}

} // namespace Colour
