/*
 * Reads two strict spellings of a colour, #RRGGBB and rgb() with whole numbers, and gives nothing
 * for any other text. readPlainColour() chooses by the first characters; the rgb() path then moves
 * one position through the text, each helper carrying on where the last stopped.
 */
#include "plaincolour.h"

#include <array>

namespace Colour {

namespace {

// Each byte's value as a hex digit, or -1.
constexpr std::array<signed char, 256> hexDigits = [] {
    std::array<signed char, 256> digits{};
    for (int c = 0; c < 256; ++c)
        digits[c] = -1;
    for (int d = 0; d < 10; ++d)
        digits['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) {
        digits['a' + d] = static_cast<signed char>(10 + d);
        digits['A' + d] = static_cast<signed char>(10 + d);
    }
    return digits;
}();

int hexDigit(char c)
{
    // Without the cast, a byte above 0x7F could be a negative index.
    return hexDigits[static_cast<unsigned char>(c)];
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number from 0 to 255 of one to three digits at text[at], moving at past it.
std::optional<int> readChannel(std::string_view text, std::size_t &at)
{
    int value = 0;
    std::size_t digits = 0;
    // Stopping at three digits keeps the value at 999 or less, so it cannot overflow.
    while (at < text.size() && isDigit(text[at]) && digits < 3) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    // A fourth digit is refused here, while leading zeros pass: "007" is 7. On failure at has
    // already moved, so the caller has to give up.
    if (digits == 0 || value > 255 || (at < text.size() && isDigit(text[at])))
        return std::nullopt;
    return value;
}

// Whether text at at begins with expected, moving at past it.
bool skip(std::string_view text, std::size_t &at, std::string_view expected)
{
    // At the end of text substr gives an empty piece, which does not match; at must not be beyond
    // the end, where substr throws.
    if (text.substr(at, expected.size()) != expected)
        return false;
    at += expected.size();
    return true;
}

// "R, G, B)" or "R G B)".
std::optional<Rgb> readRgbNumbers(std::string_view text)
{
    std::size_t at = 0;
    const std::optional<int> red = readChannel(text, at);
    if (!red)
        return std::nullopt;
    // The separator found after red is demanded again after green, so "1, 2 3)" is refused.
    const std::string_view separator = text.substr(at, 2) == ", " ? ", " : " ";
    if (!skip(text, at, separator))
        return std::nullopt;
    const std::optional<int> green = readChannel(text, at);
    if (!green || !skip(text, at, separator))
        return std::nullopt;
    const std::optional<int> blue = readChannel(text, at);
    // Nothing may follow the bracket, not even a space.
    if (!blue || !skip(text, at, ")") || at != text.size())
        return std::nullopt;
    return Rgb{*red, *green, *blue};
}

} // namespace

std::optional<Rgb> readPlainColour(std::string_view text)
{
    if (text.size() == 7 && text[0] == '#')
        return readSixHexDigits(text.substr(1));
    constexpr std::string_view rgb = "rgb(";
    if (text.substr(0, rgb.size()) == rgb)
        return readRgbNumbers(text.substr(rgb.size()));
    return std::nullopt;
}

std::optional<Rgb> readSixHexDigits(std::string_view digits)
{
    if (digits.size() != 6)
        return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(digits[2 * i]);
        const int low = hexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit counts sixteens: "80" is 8 * 16 + 0, so 128.
        channels[i] = high * 16 + low;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

} // namespace Colour
