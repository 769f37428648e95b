#include "csscolour.h"

#include "asciicase.h"
#include "colourspaces.h"
#include "cssfunction.h"
#include "namedcolours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>

namespace Colour {

namespace {

using Spaces::Triple;

// Numbers are held to a range far beyond any colour, so that no conversion overflows.
constexpr double largestNumber = 1e6;

using Reason = Refusal::Reason;

ColourReading refused(Reason reason, std::string detail = {})
{
    return {std::nullopt, {reason, std::move(detail)}};
}

ColourReading refused(Refusal refusal)
{
    return {std::nullopt, std::move(refusal)};
}

ColourReading accepted(Rgb rgb)
{
    return {rgb, {}};
}

bool isIdentifierStart(char c)
{
    return isAsciiLetter(c) || c == '_';
}

bool isIdentifierChar(char c)
{
    return isIdentifierStart(c) || isAsciiDigit(c) || c == '-';
}

// A numeric value: a bare number, a percentage or a number with a unit.
struct Numeric
{
    double value = 0;
    bool percentage = false;
    std::string_view unit;
};

// Reads the pieces of CSS that colours are made of off the front of a text.
class Scanner
{
public:
    explicit Scanner(std::string_view &text) : m_text(text) {}

    char peek() const { return m_text.empty() ? '\0' : m_text.front(); }

    // Skips white space; true when there was any.
    bool skipWhitespace()
    {
        const auto end = std::ranges::find_if_not(m_text, isCssWhitespace);
        const auto count = static_cast<std::size_t>(end - m_text.begin());
        m_text.remove_prefix(count);
        return count > 0;
    }

    bool skip(char c)
    {
        if (peek() != c)
            return false;
        m_text.remove_prefix(1);
        return true;
    }

    // A name, or empty: a letter or '_' or a '-' followed by one, then letters, digits, '-'
    // and '_'.
    std::string_view identifier()
    {
        std::size_t length = 0;
        if (startsIdentifier(0))
            length = m_text.front() == '-' ? 2 : 1;
        else
            return {};
        while (length < m_text.size() && isIdentifierChar(m_text[length]))
            ++length;
        return take(length);
    }

    // The letters and digits that follow, as after a '#'.
    std::string_view word()
    {
        const auto end = std::ranges::find_if_not(m_text, isIdentifierChar);
        return take(static_cast<std::size_t>(end - m_text.begin()));
    }

    // A number as CSS writes it (a sign, digits with a fraction, an exponent), followed by '%'
    // or a unit.
    std::optional<Numeric> numeric()
    {
        const std::size_t length = numberLength();
        if (length == 0)
            return std::nullopt;
        Numeric result{parsedNumber(take(length)), false, {}};
        if (skip('%'))
            result.percentage = true;
        else if (startsIdentifier(0))
            result.unit = identifier();
        return result;
    }

private:
    std::string_view take(std::size_t length)
    {
        const std::string_view taken = m_text.substr(0, length);
        m_text.remove_prefix(length);
        return taken;
    }

    bool startsIdentifier(std::size_t at) const
    {
        if (at >= m_text.size())
            return false;
        if (m_text[at] == '-')
            return at + 1 < m_text.size() && isIdentifierStart(m_text[at + 1]);
        return isIdentifierStart(m_text[at]);
    }

    std::size_t digitsFrom(std::size_t at) const
    {
        std::size_t end = at;
        while (end < m_text.size() && isAsciiDigit(m_text[end]))
            ++end;
        return end - at;
    }

    std::size_t numberLength() const
    {
        std::size_t length = peek() == '+' || peek() == '-' ? 1 : 0;
        const std::size_t whole = digitsFrom(length);
        length += whole;
        std::size_t fraction = 0;
        if (length < m_text.size() && m_text[length] == '.')
            fraction = digitsFrom(length + 1);
        if (fraction > 0)
            length += 1 + fraction;
        if (whole == 0 && fraction == 0)
            return 0;
        // An 'e' is an exponent only when digits follow; otherwise it starts a unit ("1em").
        if (length < m_text.size() && toLowerAscii(m_text[length]) == 'e') {
            std::size_t at = length + 1;
            if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-'))
                ++at;
            const std::size_t exponent = digitsFrom(at);
            if (exponent > 0)
                length = at + exponent;
        }
        return length;
    }

    static double parsedNumber(std::string_view text)
    {
        const bool negative = text.front() == '-';
        if (text.front() == '+' || text.front() == '-')
            text.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Only an exponent takes a number out of range: a large one up, a small one to 0.
            const auto e = text.find_first_of("eE");
            const bool tiny =
                e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
            value = tiny ? 0 : largestNumber;
        }
        value = std::min(value, largestNumber);
        return negative ? -value : value;
    }

    std::string_view &m_text;
};

// One argument of a colour function.
struct Component
{
    enum class Kind { Number, Percentage, Angle, None };
    Kind kind = Kind::None;
    double value = 0;
};

struct Arguments
{
    std::array<Component, 4> values;
    int count = 0;
    bool commas = false;
    std::optional<Component> alpha;
};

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

// A number, percentage, angle or none; or a reason.
std::optional<Component> readComponent(Scanner &scanner, Refusal &refusal)
{
    if (const auto numeric = scanner.numeric()) {
        if (numeric->percentage)
            return Component{Component::Kind::Percentage, numeric->value};
        if (numeric->unit.empty())
            return Component{Component::Kind::Number, numeric->value};
        if (const auto degrees = degreesPerUnit(numeric->unit))
            return Component{Component::Kind::Angle, numeric->value * *degrees};
        refusal = {Reason::UnknownUnit, std::string(numeric->unit)};
        return std::nullopt;
    }
    const std::string_view word = scanner.identifier();
    if (equalIgnoringAsciiCase(word, "none"))
        return Component{Component::Kind::None, 0};
    refusal = word.empty() ? Refusal{Reason::NumberExpected, {}}
                           : Refusal{Reason::NotANumber, std::string(word)};
    return std::nullopt;
}

// The arguments up to the closing bracket: three or four separated by commas, or separated by
// white space with an optional "/ alpha" at the end.
std::optional<Arguments> readArguments(Scanner &scanner, std::string_view function,
                                       Refusal &refusal)
{
    const std::string name(function);
    Arguments arguments;
    bool spaces = false;
    bool afterComma = false;
    scanner.skipWhitespace();
    while (!(scanner.peek() == ')' && !afterComma)) {
        if (arguments.count == static_cast<int>(arguments.values.size())) {
            refusal = {Reason::TooManyValues, name};
            return std::nullopt;
        }
        const auto component = readComponent(scanner, refusal);
        if (!component)
            return std::nullopt;
        arguments.values[arguments.count++] = *component;
        scanner.skipWhitespace();
        afterComma = scanner.skip(',');
        if (afterComma) {
            arguments.commas = true;
            scanner.skipWhitespace();
        } else if (scanner.skip('/')) {
            scanner.skipWhitespace();
            arguments.alpha = readComponent(scanner, refusal);
            if (!arguments.alpha)
                return std::nullopt;
            scanner.skipWhitespace();
            if (scanner.peek() != ')') {
                refusal = {Reason::AfterAlpha, name};
                return std::nullopt;
            }
        } else if (scanner.peek() != ')') {
            spaces = true;
        }
        if (arguments.commas && spaces) {
            refusal = {Reason::MixedSeparators, name};
            return std::nullopt;
        }
    }
    scanner.skip(')');
    if (arguments.commas && arguments.alpha) {
        refusal = {Reason::SlashWithCommas, name};
        return std::nullopt;
    }
    return arguments;
}

// The alpha of the legacy comma form (a fourth value) or of the modern one (after '/').
std::optional<Component> alphaOf(const Arguments &arguments)
{
    if (arguments.commas && arguments.count == 4)
        return arguments.values[3];
    return arguments.alpha;
}

// Nothing, when the colour is opaque; otherwise why it is refused.
std::optional<Refusal> alphaRefusal(const std::optional<Component> &alpha)
{
    if (!alpha)
        return std::nullopt;
    double value = alpha->value;
    if (alpha->kind == Component::Kind::Percentage)
        value /= 100;
    else if (alpha->kind == Component::Kind::Angle)
        return Refusal{Reason::AlphaAngle, {}};
    // CSS clamps an alpha above 1 as it reads it: such a colour is opaque.
    if (value >= 1)
        return std::nullopt;
    return Refusal{Reason::Translucent, {}};
}

bool isNumberOrPercentage(const Component &c, bool noneAllowed)
{
    return c.kind == Component::Kind::Number || c.kind == Component::Kind::Percentage ||
           (noneAllowed && c.kind == Component::Kind::None);
}

bool isHue(const Component &c, bool noneAllowed)
{
    return c.kind == Component::Kind::Number || c.kind == Component::Kind::Angle ||
           (noneAllowed && c.kind == Component::Kind::None);
}

// A number as it is, a percentage of fullScale, none as 0.
double scaled(const Component &c, double fullScale)
{
    return c.kind == Component::Kind::Percentage ? c.value / 100 * fullScale : c.value;
}

// Why a function's three channels and alpha are refused, checked for count and kind; nothing
// when they are fine. The legacy form with commas takes what takesLegacy allows, the modern one
// what takesModern allows.
template <typename Legacy, typename Modern>
std::optional<Refusal> channelsRefusal(const Arguments &arguments, std::string_view function,
                                       bool legacyAllowed, Legacy takesLegacy, Modern takesModern)
{
    if (arguments.commas && !legacyAllowed)
        return Refusal{Reason::CommasNotTaken, std::string(function)};
    const bool rightCount =
        arguments.commas ? arguments.count == 3 || arguments.count == 4 : arguments.count == 3;
    if (!rightCount)
        return Refusal{Reason::ThreeValues, std::string(function)};
    for (int i = 0; i < 3; ++i) {
        const bool fits = arguments.commas ? takesLegacy(i, arguments.values[i])
                                           : takesModern(i, arguments.values[i]);
        if (!fits)
            return Refusal{Reason::BadValue, std::string(function)};
    }
    return alphaRefusal(alphaOf(arguments));
}

// The three channels of one of the functions of the table, checked for count and kind.
ColourReading readTableFunction(const Arguments &arguments, const CssFunction &function,
                                std::string_view name)
{
    const auto &v = arguments.values;
    const auto isHueAt = [&](int i) {
        return function.channels[static_cast<std::size_t>(i)].kind == CssChannel::Kind::Hue;
    };
    const auto legacy = [&](int i, const Component &c) {
        if (isHueAt(i))
            return isHue(c, false);
        if (function.legacy == CssFunction::Legacy::PercentagesAfterHue)
            return c.kind == Component::Kind::Percentage;
        return isNumberOrPercentage(c, false) && c.kind == v[0].kind;
    };
    const auto modern = [&](int i, const Component &c) {
        return isHueAt(i) ? isHue(c, true) : isNumberOrPercentage(c, true);
    };
    const bool legacyAllowed = function.legacy != CssFunction::Legacy::None;
    if (auto reason = channelsRefusal(arguments, name, legacyAllowed, legacy, modern))
        return refused(std::move(*reason));
    Triple channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = scaled(v[i], function.channels[i].fullScale);
    return accepted(function.screenColour(channels));
}

// The colour spaces of color(), each with its way to linear-light sRGB.
struct PredefinedSpace
{
    std::string_view name;
    Triple (*toLinearSrgb)(const Triple &);
};

Triple linearFromXyzD50(const Triple &xyz)
{
    return Spaces::xyzToLinearSrgb(Spaces::d50ToD65(xyz));
}

constexpr PredefinedSpace predefinedSpaces[] = {
    {"srgb", nullptr},
    {"srgb-linear", [](const Triple &rgb) { return rgb; }},
    {"display-p3",
     [](const Triple &rgb) { return Spaces::xyzToLinearSrgb(Spaces::displayP3ToXyz(rgb)); }},
    {"a98-rgb",
     [](const Triple &rgb) { return Spaces::xyzToLinearSrgb(Spaces::a98RgbToXyz(rgb)); }},
    {"prophoto-rgb",
     [](const Triple &rgb) { return linearFromXyzD50(Spaces::proPhotoRgbToXyzD50(rgb)); }},
    {"rec2020",
     [](const Triple &rgb) { return Spaces::xyzToLinearSrgb(Spaces::rec2020ToXyz(rgb)); }},
    {"xyz", Spaces::xyzToLinearSrgb},
    {"xyz-d50", linearFromXyzD50},
    {"xyz-d65", Spaces::xyzToLinearSrgb},
};

ColourReading readColorFunction(Scanner &scanner)
{
    scanner.skipWhitespace();
    const std::string_view name = scanner.identifier();
    const auto space = std::ranges::find_if(predefinedSpaces, [&](const PredefinedSpace &s) {
        return equalIgnoringAsciiCase(s.name, name);
    });
    if (name.empty())
        return refused(Reason::NoSpace);
    if (space == std::end(predefinedSpaces))
        return refused(Reason::UnknownSpace, std::string(name));
    Refusal refusal;
    if (!scanner.skipWhitespace() && scanner.peek() != ')')
        return refused(Reason::BadValue, "color");
    const auto arguments = readArguments(scanner, "color", refusal);
    if (!arguments)
        return refused(std::move(refusal));
    const auto modern = [](int, const Component &c) { return isNumberOrPercentage(c, true); };
    if (auto reason = channelsRefusal(*arguments, "color", false, modern, modern))
        return refused(std::move(*reason));
    const auto &v = arguments->values;
    const Triple components = {scaled(v[0], 1), scaled(v[1], 1), scaled(v[2], 1)};
    return accepted(space->toLinearSrgb ? Spaces::screenColour(space->toLinearSrgb(components))
                                        : Spaces::screenColourOfSrgb(components));
}

ColourReading readFunction(Scanner &scanner, std::string_view name)
{
    if (equalIgnoringAsciiCase(name, "color"))
        return readColorFunction(scanner);
    const std::string function = [&] {
        std::string lower(name);
        std::ranges::transform(lower, lower.begin(), toLowerAscii);
        return lower;
    }();
    const CssFunction *known = cssFunction(name);
    if (!known)
        return refused(Reason::UnknownFunction, function);

    Refusal refusal;
    const auto arguments = readArguments(scanner, function, refusal);
    if (!arguments)
        return refused(std::move(refusal));
    return readTableFunction(*arguments, *known, function);
}

ColourReading readKeyword(std::string_view name)
{
    if (equalIgnoringAsciiCase(name, "transparent"))
        return refused(Reason::Transparent);
    if (equalIgnoringAsciiCase(name, "currentcolor"))
        return refused(Reason::CurrentColor);
    if (const auto rgb = namedColour(name))
        return accepted(*rgb);
    return refused(Reason::UnknownName, std::string(name));
}

} // namespace

bool isCssWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

ColourReading readCssColour(std::string_view &text)
{
    Scanner scanner(text);
    if (scanner.skip('#'))
        return readHexColour(scanner.word());
    const std::string_view name = scanner.identifier();
    if (name.empty())
        return refused(Reason::NotCss);
    if (scanner.skip('('))
        return readFunction(scanner, name);
    return readKeyword(name);
}

ColourReading readHexColour(std::string_view digits)
{
    const auto hexValue = [](char c) {
        const char lower = toLowerAscii(c);
        return isAsciiDigit(c) ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    const std::size_t size = digits.size();
    const bool allHex = std::ranges::all_of(digits, [&](char c) { return hexValue(c) >= 0; });
    if (!allHex || (size != 3 && size != 4 && size != 6 && size != 8))
        return refused(Reason::HexDigits);
    const std::size_t perChannel = size <= 4 ? 1 : 2;
    std::array<int, 4> channels = {0, 0, 0, 255};
    for (std::size_t channel = 0; channel * perChannel < size; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i)
            value = value * 16 + hexValue(digits[channel * perChannel + i]);
        channels[channel] = perChannel == 1 ? value * 0x11 : value;
    }
    if (channels[3] != 255)
        return refused(Reason::Translucent);
    return accepted({channels[0], channels[1], channels[2]});
}

} // namespace Colour
