#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text a person gave, repeated in a message.
namespace Quoting {

constexpr std::size_t maxQuotedCharacters = 40;

// The UTF-8 text made safe to write to a terminal and plain to read: control characters (C0,
// DEL, C1, the line and paragraph separators) and invisible ones (UnicodeText::isInvisible: the
// bidirectional controls, zero-width and no-break spaces, the soft hyphen, the byte-order mark)
// are written as escapes, "\x1B", "\u200B" or "\U000E0001", a backslash as "\\" and a byte
// that is no UTF-8 as "\xFF". Text longer than maxQuotedCharacters characters is cut there and
// ends with "…".
std::string quoted(std::string_view text);

} // namespace Quoting
