#include "csscolour.h"

#include "asciicase.h"
#include "colourmix.h"
#include "contrast.h"
#include "csscalc.h"
#include "cssfunction.h"
#include "namedcolours.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Colour {

namespace {

using Spaces::Triple;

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
    ColourReading reading;
    reading.colour = rgb;
    return reading;
}

// Refused for being translucent, with the colour it is, for what draws it over another.
ColourReading translucent(Rgb rgb, double alpha)
{
    ColourReading reading = refused(Reason::Translucent);
    reading.translucent = TranslucentColour{rgb, std::clamp(alpha, 0.0, 1.0)};
    return reading;
}

// One argument of a colour function.
struct Component
{
    enum class Kind { Number, Percentage, Angle, None };
    Kind kind = Kind::None;
    double value = 0;
    // A channel keyword of a relative colour's origin that the origin misses.
    bool missing = false;
};

struct Arguments
{
    std::array<Component, 4> values;
    int count = 0;
    bool commas = false;
    std::optional<Component> alpha;
};

// Colours may hold colours (a mix, a relative colour's origin) this deep.
constexpr int deepestNesting = 16;

// What the reader of one colour knows as it goes: the channel keywords of a relative colour's
// origin, and how deep in other colours it is.
struct Context
{
    std::span<const Calc::Keyword> keywords;
    std::array<bool, 4> keywordMissing{};
    int depth = 0;
};

std::optional<Component> fromCalc(const Calc::Value &value)
{
    using Type = Calc::Value::Type;
    switch (value.type) {
    case Type::Number:
        return Component{Component::Kind::Number, value.value};
    case Type::Percentage:
        return Component{Component::Kind::Percentage, value.value};
    case Type::Angle:
        return Component{Component::Kind::Angle, value.value};
    }
    return std::nullopt;
}

// A number, percentage, angle, none, a math function or a channel keyword; or a reason.
std::optional<Component> readComponent(Scanner &scanner, const Context &context, Refusal &refusal)
{
    if (const auto numeric = scanner.numeric()) {
        if (numeric->percentage)
            return Component{Component::Kind::Percentage, numeric->value};
        if (numeric->unit.empty())
            return Component{Component::Kind::Number, numeric->value};
        if (const auto degrees = Calc::degreesPerUnit(numeric->unit))
            return Component{Component::Kind::Angle, numeric->value * *degrees};
        const Reason reason =
            Calc::isLengthUnit(numeric->unit) ? Reason::Length : Reason::UnknownUnit;
        refusal = {reason, std::string(numeric->unit)};
        return std::nullopt;
    }
    const std::string_view word = scanner.identifier();
    if (!word.empty() && scanner.skip('(')) {
        const auto value = Calc::readMathFunction(scanner, word, context.keywords, refusal);
        return value ? fromCalc(*value) : std::nullopt;
    }
    if (equalIgnoringAsciiCase(word, "none"))
        return Component{Component::Kind::None, 0};
    for (std::size_t i = 0; i < context.keywords.size(); ++i) {
        if (equalIgnoringAsciiCase(word, context.keywords[i].name))
            return Component{Component::Kind::Number, context.keywords[i].value,
                             context.keywordMissing[i]};
    }
    refusal = word.empty() ? Refusal{Reason::NumberExpected, {}}
                           : Refusal{Reason::NotANumber, std::string(word)};
    return std::nullopt;
}

// The arguments up to the closing bracket: three or four separated by commas, or separated by
// white space with an optional "/ alpha" at the end.
std::optional<Arguments> readArguments(Scanner &scanner, std::string_view function,
                                       const Context &context, Refusal &refusal)
{
    const auto name = [&] { return std::string(function); };
    Arguments arguments;
    bool spaces = false;
    bool afterComma = false;
    scanner.skipWhitespace();
    while (!(scanner.peek() == ')' && !afterComma)) {
        if (arguments.count == static_cast<int>(arguments.values.size())) {
            refusal = {Reason::TooManyValues, name()};
            return std::nullopt;
        }
        const auto component = readComponent(scanner, context, refusal);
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
            arguments.alpha = readComponent(scanner, context, refusal);
            if (!arguments.alpha)
                return std::nullopt;
            scanner.skipWhitespace();
            if (scanner.peek() != ')') {
                refusal = {Reason::AfterAlpha, name()};
                return std::nullopt;
            }
        } else if (scanner.peek() != ')') {
            spaces = true;
        }
        if (arguments.commas && spaces) {
            refusal = {Reason::MixedSeparators, name()};
            return std::nullopt;
        }
    }
    scanner.skip(')');
    if (arguments.commas && arguments.alpha) {
        refusal = {Reason::SlashWithCommas, name()};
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

// The alpha of a colour as read onto the colour; a reason where it is no alpha. Without one,
// the colour keeps the alpha it has (its origin's).
std::optional<Refusal> takeAlpha(const std::optional<Component> &alpha, SpacedColour &colour)
{
    if (!alpha)
        return std::nullopt;
    if (alpha->kind == Component::Kind::Angle)
        return Refusal{Reason::AlphaAngle, {}};
    colour.alphaMissing = alpha->kind == Component::Kind::None || alpha->missing;
    const double value =
        alpha->kind == Component::Kind::Percentage ? alpha->value / 100 : alpha->value;
    // CSS clamps an alpha as it reads it: one above 1 is opaque.
    colour.alpha = colour.alphaMissing ? 0 : std::clamp(value, 0.0, 1.0);
    return std::nullopt;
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

bool isMissing(const Component &c)
{
    return c.kind == Component::Kind::None || c.missing;
}

// Why a function's three channels are refused, checked for count and kind; nothing when they
// are fine. The legacy form with commas takes what takesLegacy allows, the modern one what
// takesModern allows.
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
    return std::nullopt;
}

struct Reading
{
    std::optional<SpacedColour> colour;
    Refusal refusal;
};

Reading failed(Reason reason, std::string detail = {})
{
    return {std::nullopt, {reason, std::move(detail)}};
}

Reading failed(Refusal refusal)
{
    return {std::nullopt, std::move(refusal)};
}

// A colour read. Built member by member, as accepted() is: a refusal written as {} would be
// cleared byte by byte first, for every colour.
Reading found(const SpacedColour &colour)
{
    Reading reading;
    reading.colour = colour;
    return reading;
}

Reading readColour(Scanner &scanner, int depth);

// A relative colour's origin in the function's space, with its channel keywords: each
// coordinate as the function's numbers count it, and alpha.
struct Origin
{
    SpacedColour colour;
    std::array<Calc::Keyword, 4> keywords;
    std::array<bool, 4> missing{};
    int depth = 0;

    Context context() const { return {keywords, missing, depth}; }
};

// Whether "from" comes next, as in a relative colour: it is read if it does.
bool skipFrom(Scanner &scanner)
{
    const std::string_view before = scanner.remaining();
    scanner.skipWhitespace();
    // Most colours are not relative: a first letter tells them apart before a word is read.
    if (toLowerAscii(scanner.peek()) == 'f' &&
        equalIgnoringAsciiCase(scanner.identifier(), "from") && scanner.skipWhitespace())
        return true;
    scanner.rewind(before);
    return false;
}

// The keywords count in the function's numbers; color(), with none, counts in the space's.
Origin originIn(const SpacedColour &colour, const ColourSpace &space, const CssFunction *function,
                int depth)
{
    Origin origin;
    origin.colour = convertedTo(colour, space, false);
    origin.depth = depth + 1;
    const Triple values = origin.colour.resolved();
    for (std::size_t i = 0; i < 3; ++i) {
        const double number = function ? function->numberOf(i, values[i]) : values[i];
        origin.keywords[i] = {space.coordinates[i].name, number};
        origin.missing[i] = origin.colour.missing[i];
    }
    origin.keywords[3] = {"alpha", origin.colour.alphaMissing ? 0 : origin.colour.alpha};
    origin.missing[3] = origin.colour.alphaMissing;
    return origin;
}

// The alpha of a colour read: its origin's unless it says its own.
std::optional<Refusal> alphaOf(const Arguments &arguments, const Origin *origin,
                               SpacedColour &colour)
{
    colour.alpha = origin ? origin->colour.alpha : 1;
    colour.alphaMissing = origin && origin->colour.alphaMissing;
    return takeAlpha(alphaOf(arguments), colour);
}

// The channels of a colour in a space, from what was read and what fullScale each 100% is.
SpacedColour channelsIn(const ColourSpace &space, const Arguments &arguments,
                        const std::array<double, 3> &values)
{
    SpacedColour colour{.space = &space};
    for (std::size_t i = 0; i < 3; ++i) {
        colour.coordinates[i] = values[i];
        colour.missing[i] = isMissing(arguments.values[i]);
    }
    return colour;
}

// One of the functions of the table, absolute or relative, checked for count and kind.
Reading readTableFunction(Scanner &scanner, const CssFunction &function, std::string_view name,
                          int depth)
{
    const ColourSpace &space = *function.colourSpace;
    // Kept apart, as few colours are relative and an origin is large.
    std::unique_ptr<const Origin> origin;
    if (skipFrom(scanner)) {
        Reading from = readColour(scanner, depth + 1);
        if (!from.colour)
            return from;
        origin = std::make_unique<const Origin>(originIn(*from.colour, space, &function, depth));
    }
    Refusal refusal;
    const auto arguments =
        readArguments(scanner, name, origin ? origin->context() : Context{}, refusal);
    if (!arguments)
        return failed(std::move(refusal));
    const auto &v = arguments->values;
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
    const bool legacyAllowed = function.legacy != CssFunction::Legacy::None && !origin;
    if (auto reason = channelsRefusal(*arguments, name, legacyAllowed, legacy, modern))
        return failed(std::move(*reason));
    Triple channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = scaled(v[i], function.channels[i].fullScale);
    // A relative rgb(), hsl() or hwb() keeps its channels beyond sRGB's gamut, as color(srgb)
    // would, so that its origin comes through whole.
    const bool onSrgb = &space == &ColourSpaces::srgb || space.base == &ColourSpaces::srgb;
    if (!origin || !onSrgb)
        channels = function.clamped(channels);
    SpacedColour colour = channelsIn(space, *arguments, function.coordinatesOf(channels));
    if (auto reason = alphaOf(*arguments, origin.get(), colour))
        return failed(std::move(*reason));
    return found(colour);
}

Reading readColorFunction(Scanner &scanner, int depth)
{
    // The origin of a relative color() comes before the space it is taken into.
    std::optional<Reading> from;
    if (skipFrom(scanner)) {
        from = readColour(scanner, depth + 1);
        if (!from->colour)
            return *from;
    }
    scanner.skipWhitespace();
    const std::string_view name = scanner.identifier();
    if (name.empty())
        return failed(Reason::NoSpace);
    const ColourSpace *space = colourSpace(name);
    if (!space || !space->predefined)
        return failed(Reason::UnknownSpace, std::string(name));
    std::unique_ptr<const Origin> origin;
    if (from)
        origin = std::make_unique<const Origin>(originIn(*from->colour, *space, nullptr, depth));
    Refusal refusal;
    if (!scanner.skipWhitespace() && scanner.peek() != ')')
        return failed(Reason::BadValue, "color");
    const auto arguments =
        readArguments(scanner, "color", origin ? origin->context() : Context{}, refusal);
    if (!arguments)
        return failed(std::move(refusal));
    const auto modern = [](int, const Component &c) { return isNumberOrPercentage(c, true); };
    if (auto reason = channelsRefusal(*arguments, "color", false, modern, modern))
        return failed(std::move(*reason));
    const auto &v = arguments->values;
    SpacedColour colour =
        channelsIn(*space, *arguments, {scaled(v[0], 1), scaled(v[1], 1), scaled(v[2], 1)});
    if (auto reason = alphaOf(*arguments, origin.get(), colour))
        return failed(std::move(*reason));
    return found(colour);
}

// One colour of a color-mix() with its percentage, if it has one.
struct MixPart
{
    SpacedColour colour;
    std::optional<double> percentage;
};

// A percentage of a mix (a plain one or a math function's); a reason where it is none or out
// of 0-100%.
std::optional<double> readMixPercentage(Scanner &scanner, Refusal &refusal)
{
    const auto component = readComponent(scanner, Context{}, refusal);
    if (!component)
        return std::nullopt;
    if (component->kind != Component::Kind::Percentage || component->value < 0 ||
        component->value > 100) {
        refusal = {Reason::MixPercentage, {}};
        return std::nullopt;
    }
    return component->value;
}

bool startsPercentage(Scanner &scanner)
{
    const std::string_view before = scanner.remaining();
    const auto numeric = scanner.numeric();
    const bool percentage = numeric && numeric->percentage;
    const std::string_view word = numeric ? std::string_view{} : scanner.identifier();
    scanner.rewind(before);
    return percentage || (!word.empty() && Calc::isMathFunction(word));
}

// A colour and its percentage, either way round.
std::optional<MixPart> readMixPart(Scanner &scanner, int depth, Refusal &refusal)
{
    MixPart part;
    scanner.skipWhitespace();
    if (startsPercentage(scanner)) {
        part.percentage = readMixPercentage(scanner, refusal);
        if (!part.percentage)
            return std::nullopt;
        if (!scanner.skipWhitespace()) {
            refusal = {Reason::BadMix, {}};
            return std::nullopt;
        }
    }
    Reading reading = readColour(scanner, depth + 1);
    if (!reading.colour) {
        // Where no colour starts at all, the mix itself is wrongly written.
        const bool none = reading.refusal.reason == Reason::NotCss;
        refusal = none ? Refusal{Reason::BadMix, {}} : std::move(reading.refusal);
        return std::nullopt;
    }
    part.colour = *reading.colour;
    const std::string_view afterColour = scanner.remaining();
    if (!part.percentage && scanner.skipWhitespace() && startsPercentage(scanner)) {
        part.percentage = readMixPercentage(scanner, refusal);
        if (!part.percentage)
            return std::nullopt;
    } else {
        scanner.rewind(afterColour);
    }
    scanner.skipWhitespace();
    return part;
}

struct Interpolation
{
    const ColourSpace *space = &ColourSpaces::oklab;
    HueInterpolation hues = HueInterpolation::Shorter;
};

// "in <space> [<way> hue]," if it comes next; the default, Oklab, if it does not.
std::optional<Interpolation> readInterpolation(Scanner &scanner, Refusal &refusal)
{
    Interpolation interpolation;
    scanner.skipWhitespace();
    const std::string_view before = scanner.remaining();
    if (!equalIgnoringAsciiCase(scanner.identifier(), "in") || !scanner.skipWhitespace()) {
        scanner.rewind(before);
        return interpolation;
    }
    const std::string_view name = scanner.identifier();
    interpolation.space = colourSpace(name);
    if (!interpolation.space) {
        refusal = {Reason::UnknownSpace, std::string(name)};
        return std::nullopt;
    }
    scanner.skipWhitespace();
    if (interpolation.space->polar() && scanner.peek() != ',') {
        constexpr std::pair<std::string_view, HueInterpolation> ways[] = {
            {"shorter", HueInterpolation::Shorter},
            {"longer", HueInterpolation::Longer},
            {"increasing", HueInterpolation::Increasing},
            {"decreasing", HueInterpolation::Decreasing},
        };
        const std::string_view way = scanner.identifier();
        const auto found = std::ranges::find_if(
            ways, [&](const auto &w) { return equalIgnoringAsciiCase(way, w.first); });
        scanner.skipWhitespace();
        if (found == std::end(ways) || !equalIgnoringAsciiCase(scanner.identifier(), "hue")) {
            refusal = {Reason::BadMix, {}};
            return std::nullopt;
        }
        interpolation.hues = found->second;
        scanner.skipWhitespace();
    }
    if (!scanner.skip(',')) {
        refusal = {Reason::BadMix, {}};
        return std::nullopt;
    }
    return interpolation;
}

// The weights of a mix's colours, summing to 1, and what the alpha of the mix is multiplied
// by: the percentages, those left out sharing what the others leave, scaled to 100%; a sum
// under 100% leaves the mix that much transparent.
std::pair<std::vector<double>, double> mixWeights(const std::vector<MixPart> &parts)
{
    double given = 0;
    int omitted = 0;
    for (const MixPart &part : parts) {
        given += part.percentage.value_or(0);
        omitted += part.percentage ? 0 : 1;
    }
    const double share = omitted == 0 ? 0 : std::max(0.0, 100 - given) / omitted;
    std::vector<double> weights;
    double total = 0;
    for (const MixPart &part : parts) {
        weights.push_back(part.percentage.value_or(share));
        total += weights.back();
    }
    if (total == 0) {
        std::ranges::fill(weights, 1.0 / static_cast<double>(weights.size()));
        return {weights, 0};
    }
    for (double &weight : weights)
        weight /= total;
    return {weights, std::min(total, 100.0) / 100};
}

Reading readColourMix(Scanner &scanner, int depth)
{
    Refusal refusal;
    const auto interpolation = readInterpolation(scanner, refusal);
    if (!interpolation)
        return failed(std::move(refusal));
    std::vector<MixPart> parts;
    do {
        auto part = readMixPart(scanner, depth, refusal);
        if (!part)
            return failed(std::move(refusal));
        parts.push_back(std::move(*part));
    } while (scanner.skip(','));
    if (!scanner.skip(')'))
        return failed(Reason::BadMix);
    const auto [weights, alphaMultiplier] = mixWeights(parts);
    // Each colour joins the mix of those before it by its share of the weight so far.
    SpacedColour mix = convertedTo(parts[0].colour, *interpolation->space, true);
    double weightSoFar = weights[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        weightSoFar += weights[i];
        const double amount = weightSoFar == 0 ? 0 : weights[i] / weightSoFar;
        mix = interpolated(mix, convertedTo(parts[i].colour, *interpolation->space, true), amount,
                           interpolation->hues);
    }
    mix.alpha *= alphaMultiplier;
    return found(mix);
}

std::optional<std::array<int, 4>> hexChannels(std::string_view digits)
{
    const auto hexValue = [](char c) {
        const char lower = toLowerAscii(c);
        return isAsciiDigit(c) ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    const std::size_t size = digits.size();
    const bool allHex = std::ranges::all_of(digits, [&](char c) { return hexValue(c) >= 0; });
    if (!allHex || (size != 3 && size != 4 && size != 6 && size != 8))
        return std::nullopt;
    const std::size_t perChannel = size <= 4 ? 1 : 2;
    std::array<int, 4> channels = {0, 0, 0, 255};
    for (std::size_t channel = 0; channel * perChannel < size; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i)
            value = value * 16 + hexValue(digits[channel * perChannel + i]);
        channels[channel] = perChannel == 1 ? value * 0x11 : value;
    }
    return channels;
}

SpacedColour srgbColour(int red, int green, int blue, int alpha = 255)
{
    return {.coordinates = {red / 255.0, green / 255.0, blue / 255.0}, .alpha = alpha / 255.0};
}

// contrast-color(): white or black, whichever contrasts more with the colour. A translucent
// colour is refused whole, as nothing is known beneath it.
Reading readContrastColor(Scanner &scanner, int depth)
{
    scanner.skipWhitespace();
    Reading reading = readColour(scanner, depth + 1);
    if (!reading.colour)
        return reading;
    if (reading.colour->alphaMissing || reading.colour->alpha < 1)
        return failed(Reason::Translucent);
    scanner.skipWhitespace();
    if (!scanner.skip(')'))
        return failed(Reason::BadValue, "contrast-color");
    const Rgb rgb =
        contrastColour(screenColour(reading.colour->resolved(), *reading.colour->space));
    return found(srgbColour(rgb.red, rgb.green, rgb.blue));
}

Reading readFunction(Scanner &scanner, std::string_view name, int depth)
{
    if (depth > deepestNesting)
        return failed(Reason::TooDeep);
    if (const CssFunction *known = cssFunction(name)) {
        // Refusals name the function as it was written, which is one of its two names.
        const bool alias = equalIgnoringAsciiCase(name, known->alias);
        return readTableFunction(scanner, *known, alias ? known->alias : known->name, depth);
    }
    std::string function(name);
    std::ranges::transform(function, function.begin(), toLowerAscii);
    if (function == "color")
        return readColorFunction(scanner, depth);
    if (function == "color-mix")
        return readColourMix(scanner, depth);
    if (function == "contrast-color")
        return readContrastColor(scanner, depth);
    if (function == "light-dark")
        return failed(Reason::ColourScheme);
    if (function == "var" || function == "env" || function == "attr")
        return failed(Reason::CustomProperty, function);
    return failed(Reason::UnknownFunction, function);
}

Reading readKeyword(std::string_view name)
{
    if (equalIgnoringAsciiCase(name, "transparent"))
        return found(srgbColour(0, 0, 0, 0));
    if (equalIgnoringAsciiCase(name, "currentcolor"))
        return failed(Reason::CurrentColor);
    if (const auto rgb = namedColour(name))
        return found(srgbColour(rgb->red, rgb->green, rgb->blue));
    return failed(Reason::UnknownName, std::string(name));
}

Reading readColour(Scanner &scanner, int depth)
{
    if (scanner.skip('#')) {
        const auto channels = hexChannels(scanner.word());
        if (!channels)
            return failed(Reason::HexDigits);
        return found(srgbColour((*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]));
    }
    const std::string_view name = scanner.identifier();
    if (name.empty())
        return failed(Reason::NotCss);
    if (scanner.skip('('))
        return readFunction(scanner, name, depth);
    return readKeyword(name);
}

} // namespace

ColourReading readCssColour(std::string_view &text)
{
    Scanner scanner(text);
    // The most common colour text, read without the arithmetic that the others need.
    if (scanner.skip('#'))
        return readHexColour(scanner.word());
    const std::string_view start = scanner.remaining();
    Reading reading = readColour(scanner, 0);
    if (!reading.colour)
        return refused(std::move(reading.refusal));
    const SpacedColour &colour = *reading.colour;
    if (colour.alphaMissing || colour.alpha < 1) {
        std::string_view keyword = start;
        Scanner again(keyword);
        const bool transparent =
            equalIgnoringAsciiCase(again.identifier(), "transparent") && again.peek() != '(';
        if (transparent || colour.alphaMissing)
            return refused(transparent ? Reason::Transparent : Reason::Translucent);
        return translucent(screenColour(colour.resolved(), *colour.space), colour.alpha);
    }
    return accepted(screenColour(colour.resolved(), *colour.space));
}

ColourReading readHexColour(std::string_view digits)
{
    const auto channels = hexChannels(digits);
    if (!channels)
        return refused(Reason::HexDigits);
    const Rgb rgb{(*channels)[0], (*channels)[1], (*channels)[2]};
    if ((*channels)[3] != 255)
        return translucent(rgb, (*channels)[3] / 255.0);
    return accepted(rgb);
}

} // namespace Colour
