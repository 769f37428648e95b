#pragma once

#include <cstdint>
#include <string>

// The colour arithmetic of the converter, free of any widget.
namespace Colour {

// One colour as its three channels, 0-255 each.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb &) const = default;
};

// The six-digit web-colour code: each channel as two upper-case hex digits, no prefix.
std::string webCode(Rgb rgb);

// A 32-bit colour reference: red in bits 0-7, green in 8-15, blue in 16-23, each channel
// truncated to its low eight bits.
std::uint32_t colourValue(Rgb rgb);

} // namespace Colour
