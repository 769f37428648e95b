#include "colourtext.h"

#include "asciicase.h"
#include "fieldtext.h"
#include "namedcolours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Colour {

namespace {

// Longer text is refused unread: no colour needs more.
constexpr std::size_t longestText = 256;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hex digit, or -1 for any other character.
int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    const char lower = toLowerAscii(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Skips spaces and tabs at the front; true when there were any.
bool skipBlanks(std::string_view &text)
{
    const std::size_t count = std::min(text.find_first_not_of(" \t"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

std::string_view trimmed(std::string_view text)
{
    skipBlanks(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool skipChar(std::string_view &text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// Three or six hex digits, no prefix; each of three digits stands for itself doubled.
std::optional<Rgb> readHexDigits(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    const int digitsPerChannel = static_cast<int>(digits.size()) / 3;
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = hexDigitValue(digits[i]);
        if (value < 0)
            return std::nullopt;
        int &channel = channels[i / digitsPerChannel];
        channel = digitsPerChannel == 1 ? value * 0x11 : channel * 16 + value;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

// A whole number with an optional sign, clamped to 0-255, read off the front of text.
std::optional<int> readChannel(std::string_view &text)
{
    std::size_t length = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    const std::size_t signLength = length;
    while (length < text.size() && isDigit(text[length]))
        ++length;
    if (length == signLength)
        return std::nullopt;
    const int value = FieldText::readValue(text.substr(0, length), 0);
    text.remove_prefix(length);
    return FieldText::clampValue(value, 0, 255);
}

enum class Separator { Comma, Blank };

// A comma with optional blanks around it, or blanks alone.
std::optional<Separator> readSeparator(std::string_view &text)
{
    const bool blank = skipBlanks(text);
    if (skipChar(text, ',')) {
        skipBlanks(text);
        return Separator::Comma;
    }
    if (blank)
        return Separator::Blank;
    return std::nullopt;
}

// rgb(R, G, B) or rgb(R G B); one kind of separator throughout.
std::optional<Rgb> readRgbFunction(std::string_view text)
{
    constexpr std::string_view opening = "rgb(";
    if (!equalIgnoringAsciiCase(text.substr(0, opening.size()), opening) ||
        text.size() <= opening.size() || text.back() != ')')
        return std::nullopt;
    std::string_view arguments = text.substr(opening.size(), text.size() - opening.size() - 1);

    skipBlanks(arguments);
    std::array<int, 3> channels{};
    std::optional<Separator> separator;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (i > 0) {
            const auto next = readSeparator(arguments);
            if (!next || (separator && *next != *separator))
                return std::nullopt;
            separator = next;
        }
        const auto channel = readChannel(arguments);
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    skipBlanks(arguments);
    if (!arguments.empty())
        return std::nullopt;
    return Rgb{channels[0], channels[1], channels[2]};
}

int roundedHalfAwayFromZero(double value)
{
    return static_cast<int>(std::lround(value));
}

// The hue in degrees, [0, 360), of a colour that is not a grey. The parts are kept as integer
// ratios so that an exact half stays exact for the rounding.
double hueDegrees(Rgb rgb, int largest, int range)
{
    if (rgb.red == largest) {
        const double hue = 60.0 * (rgb.green - rgb.blue) / range;
        return hue < 0 ? hue + 360 : hue;
    }
    if (rgb.green == largest)
        return 120 + 60.0 * (rgb.blue - rgb.red) / range;
    return 240 + 60.0 * (rgb.red - rgb.green) / range;
}

} // namespace

std::optional<Rgb> readColourText(std::string_view text)
{
    if (text.size() > longestText)
        return std::nullopt;
    text = trimmed(text);
    if (skipChar(text, '#'))
        return readHexDigits(text);
    if (const auto hex = readHexDigits(text))
        return hex;
    if (const auto function = readRgbFunction(text))
        return function;
    return namedColour(text);
}

std::string hashCode(Rgb rgb)
{
    return '#' + webCode(rgb);
}

std::string rgbFunction(Rgb rgb)
{
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ')';
}

std::string hslFunction(Rgb rgb)
{
    const int largest = std::max({rgb.red, rgb.green, rgb.blue});
    const int smallest = std::min({rgb.red, rgb.green, rgb.blue});
    const int range = largest - smallest;
    const int sum = largest + smallest;

    int hue = 0;
    int saturation = 0;
    if (range > 0) {
        hue = roundedHalfAwayFromZero(hueDegrees(rgb, largest, range)) % 360;
        // Lightness above one half measures saturation against white instead of black.
        const int fullRange = sum <= 255 ? sum : 2 * 255 - sum;
        saturation = roundedHalfAwayFromZero(100.0 * range / fullRange);
    }
    const int lightness = roundedHalfAwayFromZero(100.0 * sum / (2 * 255));
    return "hsl(" + std::to_string(hue) + ", " + std::to_string(saturation) + "%, " +
           std::to_string(lightness) + "%)";
}

} // namespace Colour
