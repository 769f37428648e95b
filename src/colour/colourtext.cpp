#include "colourtext.h"

#include "asciicase.h"

#include <algorithm>

namespace Colour {

namespace {

// Longer text is refused unread: no colour needs more.
constexpr std::size_t longestText = 256;

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && !isCssWhitespace(c)) || byte == 0x7F;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isCssWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isCssWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool bracketsPair(std::string_view text)
{
    int depth = 0;
    for (const char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// Drops a CSS property before the colour: "color: ", "background-color:", "--accent: ".
std::string_view withoutProperty(std::string_view text)
{
    const auto isNameChar = [](char c) {
        return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '_';
    };
    const auto nameEnd = std::ranges::find_if_not(text, isNameChar);
    const std::string_view rest = trimmed(text.substr(nameEnd - text.begin()));
    if (nameEnd == text.begin() || rest.empty() || rest.front() != ':')
        return text;
    return trimmed(rest.substr(1));
}

// Hex digits with no '#', as a colour code is often copied: six after "0x", or three or six
// alone, ending the text or followed by white space or a comma.
std::optional<Rgb> readBareHex(std::string_view &text)
{
    const bool zeroX = text.size() > 2 && text[0] == '0' && toLowerAscii(text[1]) == 'x';
    const std::size_t start = zeroX ? 2 : 0;
    const auto isAlphanumeric = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); };
    const auto wordEnd = std::find_if_not(text.begin() + start, text.end(), isAlphanumeric);
    const auto count = static_cast<std::size_t>(wordEnd - text.begin()) - start;
    const bool ends = wordEnd == text.end() || isCssWhitespace(*wordEnd) || *wordEnd == ',';
    if (!ends || !(count == 6 || (count == 3 && !zeroX)))
        return std::nullopt;
    const auto rgb = readHexColour(text.substr(start, count)).colour;
    if (rgb)
        text.remove_prefix(start + count);
    return rgb;
}

ColourReading readOne(std::string_view &text)
{
    if (const auto rgb = readBareHex(text))
        return {rgb, {}};
    return readCssColour(text);
}

} // namespace

ColourReading readColour(std::string_view text)
{
    if (text.size() > longestText)
        return {std::nullopt, {Refusal::Reason::TooLong, {}}};
    if (std::ranges::any_of(text, isControl))
        return {std::nullopt, {Refusal::Reason::ControlCharacter, {}}};
    if (!bracketsPair(text))
        return {std::nullopt, {Refusal::Reason::UnpairedBrackets, {}}};
    text = trimmed(text);
    if (!text.empty() && text.back() == ';')
        text = trimmed(text.substr(0, text.size() - 1));
    text = withoutProperty(text);
    if (text.empty())
        return {std::nullopt, {Refusal::Reason::NoColour, {}}};

    ColourReading reading = readOne(text);
    text = trimmed(text);
    if (!reading.colour || text.empty())
        return reading;
    if (text.front() == ',')
        text = trimmed(text.substr(1));
    if (readOne(text).colour)
        return {std::nullopt, {Refusal::Reason::TwoColours, {}}};
    return {std::nullopt, {Refusal::Reason::TextAfterColour, {}}};
}

std::optional<Rgb> readColourText(std::string_view text)
{
    return readColour(text).colour;
}

} // namespace Colour
