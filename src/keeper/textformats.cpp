/*
 * Chooses the format names for a text by testing its bytes.
 */
#include "textformats.h"

#include <algorithm>

namespace {

const std::vector<std::string> utf8Formats = {"text/plain;charset=utf-8", "UTF8_STRING"};
const std::vector<std::string> latin1Formats = {"text/plain", "STRING", "TEXT"};

bool isAscii(const std::string &text)
{
    // Without the cast, a signed char holding 0xC3 would be negative and pass as ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::vector<std::string> textFormats(const std::string &text)
{
    std::vector<std::string> formats = utf8Formats;
    // An empty text passes too and gets all five names.
    if (isAscii(text))
        formats.insert(formats.end(), latin1Formats.begin(), latin1Formats.end());
    return formats;
}
