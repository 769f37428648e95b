/*
 * Evaluates CSS math functions straight from the scanner, without building a tree. A call reads
 * its arguments as sums of products of terms, and a term can be a bracketed sum or another call,
 * so nesting is recursion. Values carry a type (number, percentage or angle, with angles in
 * degrees) that decides which operations are allowed. The first failure fills in the shared
 * refusal and travels up as an empty result, while the scanner stays wherever reading stopped.
 */
#include "csscalc.h"

#include "asciicase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Colour::Calc {

namespace {

using Reason = Refusal::Reason;
using Type = Value::Type;

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// A number as CSS keeps it: NaN is 0 and an infinity the largest value (here far beyond any
// colour's).
double censored(double value)
{
    // Has to come before the clamp, which would let NaN through.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -largestNumber, largestNumber);
}

// One math function's arguments as its kind of arithmetic takes them.
using Arguments = std::vector<Value>;

// Reads one call and those nested in it. It keeps references to the caller's scanner and refusal,
// so it must not outlive them. The private methods follow precedence, from sum, the loosest, down
// to term, and an empty result from one of them means that the refusal is already set.
class Reader
{
public:
    Reader(Scanner &scanner, std::span<const Keyword> keywords, Refusal &refusal)
        : m_scanner(scanner), m_keywords(keywords), m_refusal(refusal)
    {
    }

    // The arguments of a function up to its ')', separated by commas.
    std::optional<Arguments> arguments()
    {
        Arguments values;
        // At least one argument is read before a ')' is accepted, so a list that comes back is
        // never empty; evaluated relies on that when it looks at a[0].
        do {
            m_scanner.skipWhitespace();
            const auto value = sum();
            if (!value)
                return std::nullopt;
            values.push_back(*value);
            m_scanner.skipWhitespace();
        } while (m_scanner.skip(','));
        if (!m_scanner.skip(')')) {
            failed(Reason::BadCalc);
            return std::nullopt;
        }
        return values;
    }

    std::optional<Value> function(std::string_view name);

private:
    std::optional<Value> sum()
    {
        auto left = product();
        while (left) {
            const std::string_view before = m_scanner.remaining();
            // A sign is an operator only with white space on both sides.
            if (!m_scanner.skipWhitespace() ||
                (m_scanner.peek() != '+' && m_scanner.peek() != '-')) {
                // The white space is given back, as it belongs to whatever follows the sum. In
                // "1+2" the sum ends after 1, and arguments then refuses the '+' because it is
                // neither ',' nor ')'.
                m_scanner.rewind(before);
                return left;
            }
            const bool minus = m_scanner.peek() == '-';
            m_scanner.skip(m_scanner.peek());
            if (!m_scanner.skipWhitespace())
                return failed(Reason::BadCalc);
            const auto right = product();
            if (!right)
                return std::nullopt;
            // Unlike types do not add up: 50% + 10 is refused.
            if (right->type != left->type)
                return failed(Reason::BadCalc);
            // Adding into left as it goes groups from the left: 10 - 4 - 3 is 3.
            left->value += minus ? -right->value : right->value;
        }
        return left;
    }

    std::optional<Value> product()
    {
        auto left = term();
        while (left) {
            const std::string_view before = m_scanner.remaining();
            m_scanner.skipWhitespace();
            const char op = m_scanner.peek();
            if (op != '*' && op != '/') {
                // Without this rewind the white space before a '+' or '-' would be used up, and
                // sum would no longer take the sign for an operator.
                m_scanner.rewind(before);
                return left;
            }
            m_scanner.skip(op);
            m_scanner.skipWhitespace();
            // A single term, not a product, so that division groups from the left: 8 / 4 / 2 is 1.
            const auto right = term();
            if (!right)
                return std::nullopt;
            if (op == '*') {
                // One side has to be a plain number, and the result takes the other side's type: 2
                // * 30deg is 60deg, while 2deg * 30deg is refused.
                if (left->type != Type::Number && right->type != Type::Number)
                    return failed(Reason::BadCalc);
                left = Value{left->type == Type::Number ? right->type : left->type,
                             left->value * right->value};
            } else if (right->type == left->type) {
                // Like types cancel out: 90deg / 30deg is the number 3. Dividing by zero is let
                // through as an infinity or NaN, which function censors at the end.
                left = Value{Type::Number, left->value / right->value};
            } else if (right->type == Type::Number) {
                left->value /= right->value;
            } else {
                return failed(Reason::BadCalc);
            }
        }
        return left;
    }

    std::optional<Value> term()
    {
        if (const auto numeric = m_scanner.numeric())
            return dimension(*numeric);
        if (m_scanner.skip('(')) {
            m_scanner.skipWhitespace();
            const auto inner = sum();
            m_scanner.skipWhitespace();
            // Where the inner sum failed, its own refusal stands and is not replaced by one for
            // the bracket.
            if (inner && !m_scanner.skip(')'))
                return failed(Reason::BadCalc);
            return inner;
        }
        const std::string_view name = m_scanner.identifier();
        if (name.empty())
            return failed(Reason::BadCalc);
        // A name is a call only with '(' directly after it; otherwise it has to be a constant.
        if (m_scanner.skip('('))
            return function(name);
        return constant(name);
    }

    std::optional<Value> dimension(const Numeric &numeric)
    {
        if (numeric.percentage)
            return Value{Type::Percentage, numeric.value};
        if (numeric.unit.empty())
            return Value{Type::Number, numeric.value};
        // Angles become degrees at once, so different units can be added: 0.5turn + 10deg is 190
        // degrees.
        if (const auto degrees = degreesPerUnit(numeric.unit))
            return Value{Type::Angle, numeric.value * *degrees};
        return failed(isLengthUnit(numeric.unit) ? Reason::Length : Reason::UnknownUnit,
                      std::string(numeric.unit));
    }

    std::optional<Value> constant(std::string_view name)
    {
        // The caller's keywords come before the built-in constants, so a keyword with the same
        // name as a constant wins.
        for (const Keyword &keyword : m_keywords) {
            if (equalIgnoringAsciiCase(name, keyword.name))
                return Value{Type::Number, keyword.value};
        }
        constexpr std::pair<std::string_view, double> constants[] = {
            {"e", std::numbers::e},
            {"pi", std::numbers::pi},
            {"infinity", std::numeric_limits<double>::infinity()},
            {"-infinity", -std::numeric_limits<double>::infinity()},
            {"nan", std::numeric_limits<double>::quiet_NaN()},
        };
        for (const auto &[constantName, value] : constants) {
            if (equalIgnoringAsciiCase(name, constantName))
                return Value{Type::Number, value};
        }
        return failed(Reason::NotANumber, std::string(name));
    }

    // Returns the empty result as well, so that a caller can record the reason and leave in one
    // statement. An earlier refusal is overwritten.
    std::optional<Value> failed(Reason reason, std::string detail = {})
    {
        m_refusal = {reason, std::move(detail)};
        return std::nullopt;
    }

    Scanner &m_scanner;
    std::span<const Keyword> m_keywords;
    Refusal &m_refusal;
};

bool alike(const Arguments &values)
{
    return std::ranges::all_of(values, [&](const Value &v) { return v.type == values[0].type; });
}

bool allNumbers(const Arguments &values)
{
    return std::ranges::all_of(values, [](const Value &v) { return v.type == Type::Number; });
}

// An argument of sin(), cos() and tan() in radians: a number is radians already.
double radians(const Value &v)
{
    return v.type == Type::Angle ? v.value / degreesPerRadian : v.value;
}

double rounded(std::string_view strategy, double value, double step)
{
    // The NaN becomes 0 once function censors the result.
    if (step == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // How many steps fit in the value, still with its fraction. For 17 in steps of 5 that is 3.4,
    // so "up" gives 20 and "down" gives 15.
    const double steps = value / step;
    if (equalIgnoringAsciiCase(strategy, "up"))
        return std::ceil(steps) * step;
    if (equalIgnoringAsciiCase(strategy, "down"))
        return std::floor(steps) * step;
    if (equalIgnoringAsciiCase(strategy, "to-zero"))
        return std::trunc(steps) * step;
    // Nearest, a half going up.
    return std::floor(steps + 0.5) * step;
}

// A math function's value from its arguments, or nothing where they do not fit it.
std::optional<Value> evaluated(std::string_view name, std::string_view strategy, const Arguments &a)
{
    // The tests below pair a name with the argument counts and types it takes. A call that fits
    // none of them falls through to an empty result, as calc with two arguments does.
    const auto is = [&](std::string_view n) { return equalIgnoringAsciiCase(name, n); };
    const std::size_t count = a.size();
    const Type type = a[0].type;
    const auto same = [&](double value) { return Value{type, value}; };
    const auto number = [](double value) { return Value{Type::Number, value}; };
    const auto angle = [](double radians) {
        return Value{Type::Angle, radians * degreesPerRadian};
    };
    if (is("calc") && count == 1)
        return a[0];
    if ((is("min") || is("max")) && alike(a)) {
        const auto compare = [](const Value &l, const Value &r) { return l.value < r.value; };
        return is("min") ? *std::ranges::min_element(a, compare)
                         : *std::ranges::max_element(a, compare);
    }
    // The lower bound is applied last, so it wins where the bounds cross: clamp(10, 5, 3) is 10.
    if (is("clamp") && count == 3 && alike(a))
        return same(std::max(a[0].value, std::min(a[1].value, a[2].value)));
    // The step may be left out for plain numbers alone, where it is 1: round(2.5) is 3, but
    // round(10deg) is refused.
    if (is("round") && (count == 2 || (count == 1 && type == Type::Number)) && alike(a))
        return same(rounded(strategy, a[0].value, count == 2 ? a[1].value : 1));
    if ((is("mod") || is("rem")) && count == 2 && alike(a)) {
        // std::fmod gives the remainder the sign of the first argument, which is what rem returns.
        // For mod it has to match the second, so one more divisor is added where the signs differ:
        // rem(-7, 5) is -2 and mod(-7, 5) is 3.
        const double remainder = std::fmod(a[0].value, a[1].value);
        const bool signDiffers = remainder != 0 && (remainder < 0) != (a[1].value < 0);
        return same(is("mod") && signDiffers ? remainder + a[1].value : remainder);
    }
    if (is("abs") && count == 1)
        return same(std::abs(a[0].value));
    // The result is a plain number whatever the argument's type. Zero and NaN are passed on as
    // they are, so a negative zero keeps its sign.
    if (is("sign") && count == 1)
        return number(a[0].value > 0 ? 1 : a[0].value < 0 ? -1 : a[0].value);
    if ((is("sin") || is("cos") || is("tan")) && count == 1 && type != Type::Percentage) {
        const double r = radians(a[0]);
        return number(is("sin") ? std::sin(r) : is("cos") ? std::cos(r) : std::tan(r));
    }
    if ((is("asin") || is("acos") || is("atan")) && count == 1 && type == Type::Number) {
        const double v = a[0].value;
        // Outside -1 to 1, asin and acos give NaN, which ends up as 0 degrees. atan(1) is 45
        // degrees.
        return angle(is("asin") ? std::asin(v) : is("acos") ? std::acos(v) : std::atan(v));
    }
    if (is("atan2") && count == 2 && alike(a))
        return angle(std::atan2(a[0].value, a[1].value));
    if (is("hypot") && alike(a)) {
        double total = 0;
        // Folded in one at a time: 3, 4 and 12 give 3, then 5, then 13. Starting from 0 makes a
        // single argument its absolute value.
        for (const Value &v : a)
            total = std::hypot(total, v.value);
        return same(total);
    }
    // The functions from here on take plain numbers only, so this has to stay below the ones that
    // accept percentages or angles.
    if (!allNumbers(a))
        return std::nullopt;
    if (is("pow") && count == 2)
        return number(std::pow(a[0].value, a[1].value));
    if (is("sqrt") && count == 1)
        return number(std::sqrt(a[0].value));
    if (is("exp") && count == 1)
        return number(std::exp(a[0].value));
    if (is("log") && (count == 1 || count == 2))
        return number(std::log(a[0].value) / (count == 2 ? std::log(a[1].value) : 1));
    return std::nullopt;
}

// Has to stay in step with evaluated: a name missing here is refused as unknown before its
// arguments are read, and one that evaluated does not handle is refused as bad arithmetic.
constexpr std::string_view mathFunctions[] = {
    "calc", "min",  "max",  "clamp", "round", "mod", "rem",  "abs",   "sign", "sin", "cos",
    "tan",  "asin", "acos", "atan",  "atan2", "pow", "sqrt", "hypot", "log",  "exp",
};

bool isRoundingStrategy(std::string_view word)
{
    return std::ranges::any_of(std::array<std::string_view, 4>{"nearest", "up", "down", "to-zero"},
                               [&](std::string_view s) { return equalIgnoringAsciiCase(word, s); });
}

std::optional<Value> Reader::function(std::string_view name)
{
    // Tested before the list of math functions, so that these get a reason of their own instead of
    // being called unknown.
    if (equalIgnoringAsciiCase(name, "var") || equalIgnoringAsciiCase(name, "env") ||
        equalIgnoringAsciiCase(name, "attr"))
        return failed(Reason::CustomProperty, std::string(name));
    if (!isMathFunction(name))
        return failed(Reason::UnknownFunction, std::string(name));
    std::string_view strategy;
    if (equalIgnoringAsciiCase(name, "round")) {
        m_scanner.skipWhitespace();
        // The first word may be a strategy or the start of the value. In round(up, 17, 5) "up," is
        // taken; in round(pi, 1) the scanner goes back so that pi is read as an argument. An empty
        // strategy rounds to the nearest.
        const std::string_view before = m_scanner.remaining();
        strategy = m_scanner.identifier();
        m_scanner.skipWhitespace();
        if (!isRoundingStrategy(strategy) || !m_scanner.skip(',')) {
            strategy = {};
            m_scanner.rewind(before);
        }
    }
    std::string lowerName(name);
    std::ranges::transform(lowerName, lowerName.begin(), toLowerAscii);
    const auto values = arguments();
    if (!values) {
        // A fault in the arithmetic is the innermost function's.
        if (m_refusal.reason == Reason::BadCalc && m_refusal.detail.empty())
            m_refusal.detail = lowerName;
        return std::nullopt;
    }
    auto result = evaluated(name, strategy, *values);
    if (!result)
        return failed(Reason::BadCalc, lowerName);
    // Infinities and NaN may occur within one function's arithmetic but do not leave it: calc(1 /
    // 0) gives largestNumber, and calc(infinity - infinity) gives 0.
    result->value = censored(result->value);
    return result;
}

} // namespace

bool isMathFunction(std::string_view name)
{
    return std::ranges::any_of(mathFunctions,
                               [&](std::string_view f) { return equalIgnoringAsciiCase(name, f); });
}

// Expects the scanner just after the '(' that follows the name. On success it stands after the
// matching ')' and the refusal is untouched.
std::optional<Value> readMathFunction(Scanner &scanner, std::string_view name,
                                      std::span<const Keyword> keywords, Refusal &refusal)
{
    return Reader(scanner, keywords, refusal).function(name);
}

// Multiplying by the result converts to degrees: 0.25turn and 100grad are both 90. Nothing is
// returned for a unit that is not an angle.
std::optional<double> degreesPerUnit(std::string_view unit)
{
    constexpr std::pair<std::string_view, double> units[] = {
        {"deg", 1.0}, {"rad", 180.0 / std::numbers::pi}, {"grad", 0.9}, {"turn", 360.0}};
    for (const auto &[name, degrees] : units) {
        if (equalIgnoringAsciiCase(unit, name))
            return degrees;
    }
    return std::nullopt;
}

// Lengths are recognised but not converted: dimension uses this to refuse them with a reason of
// their own rather than as unknown units.
bool isLengthUnit(std::string_view unit)
{
    constexpr std::string_view lengths[] = {
        "px",    "em",  "rem", "ex",  "rex", "ch",  "rch", "ic",   "ric",  "cap",
        "rcap",  "lh",  "rlh", "vw",  "vh",  "vi",  "vb",  "vmin", "vmax", "svw",
        "svh",   "lvw", "lvh", "dvw", "dvh", "cqw", "cqh", "cqi",  "cqb",  "cqmin",
        "cqmax", "cm",  "mm",  "q",   "in",  "pt",  "pc"};
    return std::ranges::any_of(lengths,
                               [&](std::string_view l) { return equalIgnoringAsciiCase(unit, l); });
}

} // namespace Colour::Calc
