#include "quoting.h"

#include "colour/unicodetext.h"

#include <array>
#include <cstdio>

namespace Quoting {

namespace {

// Characters that move the cursor, change the terminal or reorder the text around them, and
// those a reader would not see.
bool isHidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           UnicodeText::isInvisible(c);
}

// digits is a minimum, padded with zeros; the buffer has room for a two-character prefix and eight
// hex digits.
std::string escape(const char *prefix, char32_t value, int digits)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%s%0*X", prefix, digits, static_cast<unsigned>(value));
    return text.data();
}

// "\x1B", "\u200B", "\U000E0001": as short as the character allows.
std::string escapedCharacter(char32_t value)
{
    if (value < 0x80)
        return escape("\\x", value, 2);
    return value <= 0xFFFF ? escape("\\u", value, 4) : escape("\\U", value, 8);
}

} // namespace

std::string quoted(std::string_view text)
{
    std::string result;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == maxQuotedCharacters) {
            result += "…";
            break;
        }
        const UnicodeText::CodePoint point = UnicodeText::decodeAt(text, at);
        if (!point.valid)
            result += escape("\\x", static_cast<unsigned char>(text[at]), 2);
        else if (point.value == '\\')
            result += "\\\\";
        else if (isHidden(point.value))
            result += escapedCharacter(point.value);
        else
            result += text.substr(at, point.length);
        at += point.length;
    }
    return result;
}

} // namespace Quoting
