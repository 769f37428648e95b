/*
 * Decodes single UTF-8 characters from either end of a text and looks decoded values up in a
 * sorted table of ranges. decodeLast only finds where a character may start; decodeAt decides
 * whether the bytes are well formed. A failed decode has length 1, so a caller can step over the
 * bad byte and go on.
 */
#include "unicodetext.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace UnicodeText {

namespace {

// Both ends belong to the range.
struct Range
{
    char32_t first;
    char32_t last;
};

// Unicode 15's Default_Ignorable_Code_Point (DerivedCoreProperties.txt) and its space
// separators (Zs) but U+0020, in order. Written out: the core library is plain C++ on every
// platform, and the Windows build has no Unicode library to ask.
constexpr std::array invisible{
    Range{0x00A0, 0x00A0},   Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},
    Range{0x061C, 0x061C},   Range{0x115F, 0x1160},   Range{0x1680, 0x1680},
    Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},   Range{0x2000, 0x200F},
    Range{0x202A, 0x202F},   Range{0x205F, 0x206F},   Range{0x3000, 0x3000},
    Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},
    Range{0xFFA0, 0xFFA0},   Range{0xFFF0, 0xFFF8},   Range{0x1BCA0, 0x1BCA3},
    Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

// at must be less than text.size(). The bytes C3 A9 start with value 3, and six more bits make it
// E9.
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
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(text[at + i]))
            return {};
        value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length, true};
}

CodePoint decodeLast(std::string_view text)
{
    std::size_t start = text.size();
    // Steps back over continuation bytes, four bytes at most, the longest character there is.
    while (start > 0 && text.size() - start < 4) {
        --start;
        if (!isContinuation(text[start]))
            break;
    }
    if (start == text.size())
        return {};
    const CodePoint point = decodeAt(text, start);
    // The character must reach the end exactly: in "a" followed by a stray 80, "a" decodes but
    // stops one byte short.
    return point.valid && start + point.length == text.size() ? point : CodePoint{};
}

bool isInvisible(char32_t c)
{
    // Only the last range starting at or before c can hold it, which needs the table kept sorted
    // and without overlaps. For 0x2010 that is 2000 to 200F, so it is visible.
    const auto after = std::ranges::upper_bound(invisible, c, {}, &Range::first);
    return after != invisible.begin() && c <= std::prev(after)->last;
}

} // namespace UnicodeText
