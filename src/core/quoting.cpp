/*
 * Walks the text one character at a time, decoding UTF-8 strictly and choosing for each whether to
 * copy its bytes or write an escape. A byte that fails to decode is escaped alone and the walk
 * resumes at the next one, so one bad byte never swallows the valid text after it.
 */
#include "quoting.h"

#include <array>
#include <cstdio>

namespace Quoting {

namespace {

struct CodePoint
{
    char32_t value = 0;
    std::size_t length = 1; // in bytes; 1 where the byte starts no UTF-8 character
    bool valid = false;
};

// The character that starts at text[at]; overlong forms, surrogates and values past U+10FFFF
// are no UTF-8.
CodePoint decodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    // The least value that needs this many bytes; C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {};
        // Each further byte adds six bits: C3 A9 gives 3 * 64 + 0x29 = 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length, true};
}

// Characters that move the cursor, change the terminal or reorder the text around them.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// digits is a minimum, padded with zeros; the buffer has room for a two-character prefix and eight
// hex digits.
std::string escape(const char *prefix, char32_t value, int digits)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%s%0*X", prefix, digits, static_cast<unsigned>(value));
    return text.data();
}

} // namespace

std::string quoted(std::string_view text)
{
    std::string result;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // Tested only while text remains, so exactly 40 characters get no ellipsis. The count is
        // of characters read, and an escape counts as one.
        if (characters == maxQuotedCharacters) {
            result += "…";
            break;
        }
        const CodePoint point = decodeAt(text, at);
        if (!point.valid)
            result += escape("\\x", static_cast<unsigned char>(text[at]), 2);
        else if (point.value == '\\')
            result += "\\\\";
        else if (isControl(point.value))
            result +=
                escape(point.value < 0x80 ? "\\x" : "\\u", point.value, point.value < 0x80 ? 2 : 4);
        else
            result += text.substr(at, point.length);
        // The length is 1 for an invalid byte too, so the loop always advances.
        at += point.length;
    }
    return result;
}

} // namespace Quoting
