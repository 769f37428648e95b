#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The number a numeric field's text stands for: an optional sign followed by decimal digits.
// Numbers beyond the range of int saturate, so they still clamp to the nearer limit; any
// other text (empty, a lone sign, a decimal separator) reads as minValue.
int readFieldValue(std::string_view text, int minValue);

// value brought into [minValue, maxValue].
int clampValue(long long value, int minValue, int maxValue);

// The six-digit web-colour code: each channel as two upper-case hex digits, no prefix.
std::string webCode(int red, int green, int blue);

// A 32-bit colour reference: red in bits 0-7, green in 8-15, blue in 16-23, each channel
// truncated to its low eight bits.
std::uint32_t colourValue(int red, int green, int blue);

} // namespace Colour
