#pragma once

#include "colour.h"

#include <cstdint>

// Turning what a colour picker hands back into the three channels.
namespace Colour {

// The desktop portal's colour: each channel from 0 to 1, rounded to the nearest of 0-255.
// Values outside 0-1 clamp to the nearer limit; a channel that is not a number reads as 0.
Rgb fromUnitChannels(double red, double green, double blue);

// Where a pixel value keeps its channels: the bit masks of a true-colour visual.
struct PixelFormat
{
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

// 0xAARRGGBB: Qt's QRgb and the X server's 24- and 32-bit visuals.
inline constexpr PixelFormat argb32{0xFF0000, 0x00FF00, 0x0000FF};

// A pixel value's channels, each scaled from its own number of bits to 0-255.
Rgb fromPixel(std::uint32_t pixel, const PixelFormat &format = argb32);

// The pixel value stored in bytesPerPixel (1-4) bytes, in the given byte order.
std::uint32_t readPixel(const unsigned char *bytes, int bytesPerPixel, bool mostSignificantFirst);

} // namespace Colour
