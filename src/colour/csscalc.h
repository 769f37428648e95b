#pragma once

#include "cssscanner.h"
#include "refusal.h"

#include <optional>
#include <span>
#include <string_view>

// CSS's math functions as colours take them: calc() and its kin over numbers, percentages and
// angles, with the channel keywords of a relative colour as numbers.
namespace Colour::Calc {

// A value: a number, a percentage (of 100) or an angle in degrees.
struct Value
{
    enum class Type { Number, Percentage, Angle };
    Type type = Type::Number;
    double value = 0;
};

// A name a math function may use for a number: a channel of a relative colour's origin.
struct Keyword
{
    std::string_view name;
    double value = 0;
};

// Whether a function of that name is one of the math functions.
bool isMathFunction(std::string_view name);

// The value of a math function whose name and '(' have been read, up to its ')'; nothing, with
// the reason in refusal, where it is no value.
std::optional<Value> readMathFunction(Scanner &scanner, std::string_view name,
                                      std::span<const Keyword> keywords, Refusal &refusal);

// The degrees in one of an angle's units (deg, rad, grad, turn); nothing for another unit.
std::optional<double> degreesPerUnit(std::string_view unit);

// Whether a unit is a length's, which only a page can resolve.
bool isLengthUnit(std::string_view unit);

} // namespace Colour::Calc
