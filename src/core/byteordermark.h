#pragma once

#include <string_view>

// Editors on Windows start a UTF-8 file with a byte-order mark, which is no part of its text.
inline std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.substr(0, mark.size()) == mark ? text.substr(mark.size()) : text;
}
