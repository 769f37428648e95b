#pragma once

#include <cstddef>
#include <string_view>

// Characters of UTF-8 text, as plain C++.
namespace UnicodeText {

struct CodePoint
{
    char32_t value = 0;
    std::size_t length = 1; // in bytes; 1 where the byte starts no UTF-8 character
    bool valid = false;
};

// The character that starts at text[at]; overlong forms, surrogates and values past U+10FFFF
// are no UTF-8.
CodePoint decodeAt(std::string_view text, std::size_t at);

// The character that ends the text; not valid where the text is empty or ends in no UTF-8.
CodePoint decodeLast(std::string_view text);

// Characters a person cannot see, or cannot tell from a space, though they are there: the
// default-ignorable ones (zero-width spaces and joiners, the soft hyphen, the byte-order mark,
// the bidirectional marks and controls, variation selectors, tags) and every space but U+0020.
bool isInvisible(char32_t c);

} // namespace UnicodeText
