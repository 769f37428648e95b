#pragma once

#include <algorithm>
#include <string_view>

// Letters, digits and letter case for the ASCII names and keywords of colour text; other bytes are
// left alone, so they never match.
namespace Colour {

constexpr char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool isAsciiLetter(char c)
{
    return toLowerAscii(c) >= 'a' && toLowerAscii(c) <= 'z';
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool equalIgnoringAsciiCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right,
                              [](char l, char r) { return toLowerAscii(l) == toLowerAscii(r); });
}

} // namespace Colour
