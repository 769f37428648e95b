#include "colourforms.h"

#include "colourspaces.h"
#include "cssfunction.h"
#include "templatetext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Colour {

namespace {

using Spaces::Triple;

// How far, in 0-255 steps, a written colour may read back from the channel it was written from.
// Under one half it rounds back to that channel; the margin keeps it clear of an exact half, which
// programs round either way, and of the small differences in their arithmetic.
constexpr double readBackTolerance = 0.45;

constexpr int mostDecimals = 10;

constexpr std::array<double, mostDecimals + 1> powersOfTen = {1,   1e1, 1e2, 1e3, 1e4, 1e5,
                                                              1e6, 1e7, 1e8, 1e9, 1e10};

// The linear light that each channel value must read back within, from a table.
struct LinearBounds
{
    std::array<double, 256> lowest;
    std::array<double, 256> highest;
};

const LinearBounds &linearBounds()
{
    static const LinearBounds bounds = [] {
        LinearBounds b{};
        for (int channel = 0; channel < 256; ++channel) {
            b.lowest[channel] = Spaces::srgbToLinear((channel - readBackTolerance) / 255);
            b.highest[channel] = Spaces::srgbToLinear((channel + readBackTolerance) / 255);
        }
        return b;
    }();
    return bounds;
}

std::array<int, 3> channelsOf(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

bool encodedReadsBack(const Triple &encoded, Rgb rgb)
{
    const auto channels = channelsOf(rgb);
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(encoded[i] * 255 - channels[i]) > readBackTolerance)
            return false;
    }
    return true;
}

// Whether linear-light sRGB inside the gamut is rgb.
bool mappedReadsBack(const Triple &linear, Rgb rgb)
{
    const LinearBounds &bounds = linearBounds();
    const auto channels = channelsOf(rgb);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto channel = static_cast<std::size_t>(channels[i]);
        if (linear[i] < bounds.lowest[channel] || linear[i] > bounds.highest[channel])
            return false;
    }
    return true;
}

// Whether linear-light sRGB, as a reader brings it onto the screen, is rgb.
bool linearReadsBack(const Triple &unmapped, Rgb rgb)
{
    return mappedReadsBack(Spaces::gamutMapped(unmapped), rgb);
}

// The same for a colour written in OKLab, whose lightness decides white and black.
bool oklabReadsBack(const Triple &oklab, Rgb rgb)
{
    return mappedReadsBack(Spaces::gamutMapped(Spaces::oklabToLinearSrgb(oklab), oklab), rgb);
}

bool srgbReadsBack(const Triple &encoded, Rgb rgb)
{
    const bool inRange = std::ranges::all_of(encoded, [](double v) { return v >= 0 && v <= 1; });
    if (inRange)
        return encodedReadsBack(encoded, rgb);
    return linearReadsBack(Spaces::srgbToLinear(encoded), rgb);
}

// Whether the numbers of a function, as written, read back as the colour.
bool readsBack(const CssFunction &function, const Triple &written, Rgb rgb)
{
    const Triple coordinates = function.coordinatesOf(function.clamped(written));
    const ScreenSide side = screenSide(coordinates, *function.colourSpace);
    switch (side.kind) {
    case ScreenSide::Kind::EncodedSrgb:
        return srgbReadsBack(side.coordinates, rgb);
    case ScreenSide::Kind::LinearSrgb:
        return linearReadsBack(side.coordinates, rgb);
    case ScreenSide::Kind::Oklab:
        return oklabReadsBack(side.coordinates, rgb);
    }
    return false;
}

// A number rounded to some decimals, kept as the integer count of its last decimal place, so
// that the value checked is the value written.
struct Rounded
{
    long long scaled = 0;
    int decimals = 0;

    double value() const { return static_cast<double>(scaled) / powersOfTen[decimals]; }
};

Rounded rounded(double value, int decimals)
{
    // Half away from zero; a cast, for this is done many times for every colour written.
    const double scaled = value * powersOfTen[decimals];
    return {static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5), decimals};
}

struct WrittenNumbers
{
    std::array<Rounded, 3> numbers;

    Triple values() const { return {numbers[0].value(), numbers[1].value(), numbers[2].value()}; }
};

// The numbers rounded; a hue rounded up to 360 is written as 0, and a hue that does not matter
// because the chroma is written as 0 is 0 too.
WrittenNumbers roundedNumbers(const CssFunction &form, const Triple &exact,
                              const std::array<int, 3> &decimals)
{
    WrittenNumbers written;
    for (std::size_t i = 0; i < 3; ++i)
        written.numbers[i] = rounded(exact[i], decimals[i]);
    if (form.hue >= 0) {
        Rounded &hue = written.numbers[static_cast<std::size_t>(form.hue)];
        if (hue.value() >= 360 ||
            (form.chroma >= 0 &&
             written.numbers[static_cast<std::size_t>(form.chroma)].scaled == 0))
            hue = {};
    }
    return written;
}

// The fewest decimals: the fewest that serve all three numbers alike, then fewer for each
// number on its own while the colour still reads back. The search starts at the count that
// most colours of the form need, for it is done for every colour written.
WrittenNumbers fewestDecimals(const CssFunction &form, Rgb rgb)
{
    const Triple exact = form.channelsOf(rgb);
    const auto readsBack = [&](const std::array<int, 3> &decimals) {
        return Colour::readsBack(form, roundedNumbers(form, exact, decimals).values(), rgb);
    };
    const auto uniform = [](int d) { return std::array<int, 3>{d, d, d}; };
    int common = form.usualDecimals;
    if (readsBack(uniform(common))) {
        while (common > 0 && readsBack(uniform(common - 1)))
            --common;
    } else {
        while (common < mostDecimals && !readsBack(uniform(common + 1)))
            ++common;
        ++common;
    }
    std::array<int, 3> decimals = uniform(std::min(common, mostDecimals));

    // A hue mostly needs far fewer decimals than the rest: it is tried from none upwards.
    if (form.hue >= 0) {
        const auto hue = static_cast<std::size_t>(form.hue);
        for (int fewer = 0; fewer < decimals[hue]; ++fewer) {
            std::array<int, 3> candidate = decimals;
            candidate[hue] = fewer;
            if (readsBack(candidate)) {
                decimals = candidate;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        while (static_cast<int>(i) != form.hue && decimals[i] > 0) {
            std::array<int, 3> fewer = decimals;
            --fewer[i];
            if (!readsBack(fewer))
                break;
            decimals = fewer;
        }
    }
    return roundedNumbers(form, exact, decimals);
}

void appendInteger(long long value, std::string &out)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

// The number with its decimals, trailing zeros dropped, and no sign on zero.
void appendNumber(const Rounded &number, std::string &out)
{
    if (number.scaled < 0)
        out += '-';
    const auto magnitude = static_cast<long long>(std::llabs(number.scaled));
    const auto unit = static_cast<long long>(powersOfTen[number.decimals]);
    appendInteger(magnitude / unit, out);
    long long fraction = magnitude % unit;
    int digits = number.decimals;
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    if (digits == 0)
        return;
    out += '.';
    std::array<char, mostDecimals> fractionDigits{};
    for (int i = digits - 1; i >= 0; --i) {
        fractionDigits[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(fractionDigits.data(), static_cast<std::size_t>(digits));
}

// A CSS function with the fewest decimals that read back exactly; separated by commas in the
// legacy form.
void writeCssFunction(const CssFunction &function, bool commas, Rgb rgb, std::string &out)
{
    const WrittenNumbers written = fewestDecimals(function, rgb);
    out += function.name;
    out += '(';
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0)
            out += commas ? ", " : " ";
        appendNumber(written.numbers[i], out);
        out += function.channels[i].unit;
    }
    out += ')';
}

void appendHexByte(int value, std::string &out, const char *digits)
{
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

constexpr const char *upperHexDigits = "0123456789ABCDEF";
constexpr const char *lowerHexDigits = "0123456789abcdef";

void appendCode(Rgb rgb, std::string &out)
{
    for (const int channel : channelsOf(rgb))
        appendHexByte(channel, out, upperHexDigits);
}

} // namespace

std::string ColourForm::builtInNamesListed()
{
    std::string listed;
    for (const BuiltInForm &form : builtInForms()) {
        if (!listed.empty())
            listed += ", ";
        listed += form.name();
    }
    return listed;
}

ColourForm::ColourForm(const BuiltInForm &form, Separator separator)
{
    m_pieces.push_back({{}, &form});
    m_pieces.back().separator = separator;
}

void ColourForm::writeBuiltIn(const BuiltInForm &form, Rgb rgb, std::string &out,
                              Separator separator)
{
    if (form.function)
        return writeCssFunction(*form.function, separator == Separator::Commas && form.hasCommas(),
                                rgb, out);
    out += form.codePrefix;
    appendCode(rgb, out);
}

std::optional<ColourForm::Piece> ColourForm::field(std::string_view name)
{
    if (const BuiltInForm *form = builtInForm(name))
        return Piece{{}, form};
    if (name.empty() || (name.size() != 1 && name.size() != 3))
        return std::nullopt;
    constexpr std::string_view channels = "rgb";
    const auto channel = channels.find(name[0]);
    if (channel == std::string_view::npos)
        return std::nullopt;
    Piece piece{{}, nullptr, static_cast<Channel>(channel), ChannelStyle::Decimal, true};
    if (name.size() == 1)
        return piece;
    if (name[1] != ':')
        return std::nullopt;
    switch (name[2]) {
    case 'X':
        piece.style = ChannelStyle::UpperHex;
        return piece;
    case 'x':
        piece.style = ChannelStyle::LowerHex;
        return piece;
    case 'f':
        piece.style = ChannelStyle::Fraction;
        return piece;
    default:
        return std::nullopt;
    }
}

ColourFormReading ColourForm::read(std::string_view text)
{
    // A brace of either kind makes a template: "}}" writes '}' as "{{" writes '{'.
    if (text.find_first_of("{}") == std::string_view::npos) {
        const BuiltInForm *known = builtInForm(text);
        if (!known)
            return {std::nullopt, {Refusal::Reason::UnknownForm, std::string(text)}};
        return {ColourForm(*known), {}};
    }

    TemplateReading reading = readTemplate(text);
    if (reading.refusal.reason != Refusal::Reason::None)
        return {std::nullopt, std::move(reading.refusal)};
    ColourForm form;
    for (TemplatePiece &piece : reading.pieces) {
        if (!piece.isField) {
            form.m_pieces.push_back({std::move(piece.text), nullptr});
            continue;
        }
        auto field = ColourForm::field(piece.text);
        if (!field)
            return {std::nullopt, {Refusal::Reason::UnknownField, std::move(piece.text)}};
        form.m_pieces.push_back(std::move(*field));
    }
    return {std::move(form), {}};
}

void ColourForm::writeChannel(const Piece &piece, Rgb rgb, std::string &out)
{
    const int value = channelsOf(rgb)[static_cast<std::size_t>(piece.channel)];
    switch (piece.style) {
    case ChannelStyle::Decimal:
        return appendInteger(value, out);
    case ChannelStyle::UpperHex:
        return appendHexByte(value, out, upperHexDigits);
    case ChannelStyle::LowerHex:
        return appendHexByte(value, out, lowerHexDigits);
    case ChannelStyle::Fraction: {
        // Thousandths, rounded half up in whole numbers, all three decimals written.
        const int thousandths = (value * 2000 + 255) / 510;
        out += static_cast<char>('0' + thousandths / 1000);
        out += '.';
        out += static_cast<char>('0' + thousandths / 100 % 10);
        out += static_cast<char>('0' + thousandths / 10 % 10);
        out += static_cast<char>('0' + thousandths % 10);
        return;
    }
    }
}

void ColourForm::write(Rgb rgb, std::string &out) const
{
    for (const Piece &piece : m_pieces) {
        if (piece.form)
            writeBuiltIn(*piece.form, rgb, out, piece.separator);
        else if (piece.isChannel)
            writeChannel(piece, rgb, out);
        else
            out += piece.text;
    }
}

std::string ColourForm::written(Rgb rgb) const
{
    std::string text;
    write(rgb, text);
    return text;
}

} // namespace Colour
