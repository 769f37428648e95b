#include "cssscanner.h"

#include <algorithm>
#include <charconv>

namespace Colour {

double Scanner::parsedNumber(std::string_view text)
{
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Only an exponent takes a number out of range: a large one up, a small one to 0.
        const auto e = text.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        value = tiny ? 0 : largestNumber;
    }
    value = std::min(value, largestNumber);
    return negative ? -value : value;
}

} // namespace Colour
