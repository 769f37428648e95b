#include "colourtext.h"

#include "asciicase.h"
#include "colour/unicodetext.h"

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

// White space, or an invisible character copied with a colour (a zero-width or no-break space, a
// byte-order mark): no part of it.
bool isBlank(UnicodeText::CodePoint point)
{
    return point.valid && (point.value < 0x80 ? isCssWhitespace(static_cast<char>(point.value))
                                              : UnicodeText::isInvisible(point.value));
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(UnicodeText::decodeAt(text, 0)))
        text.remove_prefix(UnicodeText::decodeAt(text, 0).length);
    while (!text.empty() && isBlank(UnicodeText::decodeLast(text)))
        text.remove_suffix(UnicodeText::decodeLast(text).length);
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

bool isNameChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '_';
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// The end of a name that starts the text and is followed by the separator: a CSS property's
// ("color", "--accent") or an attribute's, or any text in quotes (a JSON key); 0 where there is
// none.
std::size_t nameBefore(std::string_view text, char separator)
{
    std::size_t end = 0;
    if (!text.empty() && isQuote(text.front()))
        end = text.find(text.front(), 1) + 1; // 0 where the quote does not close
    else
        end = std::ranges::find_if_not(text, isNameChar) - text.begin();
    const std::string_view rest = end == 0 ? std::string_view() : trimmed(text.substr(end));
    return !rest.empty() && rest.front() == separator ? text.size() - rest.size() + 1 : 0;
}

// The value of a declaration, an attribute or a JSON member, as a colour is copied with it:
// "color: #ff8000;", "--accent: coral", "fill=\"#ff8000\"", "\"accent\": \"coral\",".
std::string_view valueOf(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && (text.back() == ';' || text.back() == ','))
        text = trimmed(text.substr(0, text.size() - 1));
    const std::size_t property = nameBefore(text, ':');
    return trimmed(text.substr(property ? property : nameBefore(text, '=')));
}

// Drops CSS's "!important" after a value.
std::string_view withoutImportant(std::string_view text)
{
    std::string_view rest = trimmed(text);
    if (rest.empty() || rest.front() != '!')
        return text;
    rest = trimmed(rest.substr(1));
    constexpr std::string_view important = "important";
    if (!equalIgnoringAsciiCase(rest.substr(0, important.size()), important) ||
        (rest.size() > important.size() && isNameChar(rest[important.size()])))
        return text;
    return rest.substr(important.size());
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

ColourReading readBareOne(std::string_view &text)
{
    if (const auto rgb = readBareHex(text))
        return {rgb, {}};
    return readCssColour(text);
}

ColourReading readAlone(std::string_view text, bool inQuotes);

// One colour at the start of the text, with "!important" after it, or one in quotes, as a
// program's string or an attribute holds it; the text is left after it.
ColourReading readOne(std::string_view &text, bool inQuotes)
{
    const std::size_t close =
        !inQuotes && !text.empty() && isQuote(text.front()) ? text.find(text.front(), 1) : 0;
    if (close != 0 && close != std::string_view::npos) {
        const std::string_view quoted = valueOf(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
        return readAlone(quoted, true);
    }
    ColourReading reading = readBareOne(text);
    if (reading.colour)
        text = withoutImportant(text);
    return reading;
}

// The text as one colour: refused where another, or anything else, follows it.
ColourReading readAlone(std::string_view text, bool inQuotes)
{
    if (text.empty())
        return {std::nullopt, {Refusal::Reason::NoColour, {}}};
    ColourReading reading = readOne(text, inQuotes);
    text = trimmed(text);
    if (!reading.colour || text.empty())
        return reading;
    if (text.front() == ',')
        text = trimmed(text.substr(1));
    if (readOne(text, inQuotes).colour)
        return {std::nullopt, {Refusal::Reason::TwoColours, {}}};
    return {std::nullopt, {Refusal::Reason::TextAfterColour, {}}};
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
    return readAlone(valueOf(text), false);
}

std::optional<Rgb> readColourText(std::string_view text)
{
    return readColour(text).colour;
}

} // namespace Colour
