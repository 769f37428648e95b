#pragma once

#include <string_view>

// The text of a numeric field, as the converter's fields read and write it.
namespace FieldText {

// The number a numeric field's text stands for: an optional sign followed by decimal digits.
// Numbers beyond the range of int saturate, so they still clamp to the nearer limit; any
// other text (empty, a lone sign, a decimal separator) reads as minValue.
int readValue(std::string_view text, int minValue);

// value brought into [minValue, maxValue].
int clampValue(long long value, int minValue, int maxValue);

} // namespace FieldText
