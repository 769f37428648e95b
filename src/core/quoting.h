#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text a person gave, repeated in a message.
namespace Quoting {

constexpr std::size_t maxQuotedCharacters = 40;

// The UTF-8 text made safe to write to a terminal: control characters (C0, DEL, C1, the line
// and paragraph separators and the bidirectional controls) are written as escapes, "\x1B" or
// "\u009B", a backslash as "\\" and a byte that is no UTF-8 as "\xFF". Text longer than
// maxQuotedCharacters characters is cut there and ends with "…".
std::string quoted(std::string_view text);

} // namespace Quoting
