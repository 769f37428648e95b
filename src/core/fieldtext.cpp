/*
 * Turns the text of a numeric field into an int in one pass that cannot overflow, however many
 * digits are given, and brings values into a field's limits.
 */
#include "fieldtext.h"

#include <algorithm>
#include <climits>

namespace FieldText {

int readValue(std::string_view text, int minValue)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return minValue;

    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return minValue;
        // Capping at INT_MAX + 1 at each digit, not after the loop, prevents overflow; the extra
        // one lets -2147483648 keep its exact value.
        magnitude = std::min(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    return static_cast<int>(std::clamp(negative ? -magnitude : magnitude,
                                       static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

int clampValue(long long value, int minValue, int maxValue)
{
    return static_cast<int>(std::clamp<long long>(value, minValue, maxValue));
}

} // namespace FieldText
