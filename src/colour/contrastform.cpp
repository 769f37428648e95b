/*
 * Parses a template once into pieces, then writes contrast figures through it as often as needed.
 * Reading turns field names into enumerators and refuses unknown ones, so writing has no names to
 * look up and no refusal to report. The number helpers also work on their own, and the cut ratio
 * is built on the shortest decimal.
 */
#include "contrastform.h"

#include "templatetext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Colour {

ContrastFormReading ContrastForm::read(std::string_view text)
{
    constexpr std::pair<std::string_view, Field> fields[] = {
        {"ratio", Field::Ratio},  {"ratio:full", Field::FullRatio},
        {"lc", Field::Lightness}, {"lc:full", Field::FullLightness},
        {"level", Field::Level},
    };
    TemplateReading reading = readTemplate(text);
    if (reading.refusal.reason != Refusal::Reason::None)
        return {std::nullopt, std::move(reading.refusal)};
    ContrastForm form;
    bool anyField = false;
    for (TemplatePiece &piece : reading.pieces) {
        if (!piece.isField) {
            // Field::None marks literal text, which write copies as it stands; the pieces of
            // fields leave their text empty.
            form.m_pieces.push_back({std::move(piece.text), Field::None});
            continue;
        }
        // The whole name has to match, letter case included.
        const auto known =
            std::ranges::find(fields, piece.text, &std::pair<std::string_view, Field>::first);
        if (known == std::end(fields))
            return {std::nullopt, {Refusal::Reason::UnknownContrastField, std::move(piece.text)}};
        form.m_pieces.push_back({{}, known->second});
        anyField = true;
    }
    // Text without a field would come out the same for every pair, so it is refused.
    if (!anyField)
        return {std::nullopt, {Refusal::Reason::NoContrastField, {}}};
    return {std::move(form), {}};
}

void ContrastForm::write(const ContrastFigures &figures, std::string &out) const
{
    // Appends to what out already holds, which is not cleared first.
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::None:
            out += piece.text;
            break;
        case Field::Ratio:
            out += cutRatio(figures.ratio);
            break;
        case Field::FullRatio:
            out += shortest(figures.ratio);
            break;
        case Field::Lightness:
            out += roundedLightness(figures.lightness);
            break;
        case Field::FullLightness:
            out += shortest(figures.lightness);
            break;
        case Field::Level:
            out += levelName(contrastLevel(figures.ratio));
            break;
        }
    }
}

std::string ContrastForm::shortest(double value)
{
    // Fixed notation has no exponent, which cutRatio counts on when it cuts after the point.
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
            .ptr;
    return {buffer.data(), end};
}

std::string ContrastForm::cutRatio(double ratio)
{
    // Cut from the shortest decimal, so that the two figures of one ratio never disagree.
    std::string text = shortest(ratio);
    if (text.find('.') == std::string::npos)
        text += '.';
    // The zeros make sure that two digits follow the point before the cut: 21 becomes "21.00", and
    // 4.5 becomes "4.500" and then "4.50".
    text += "00";
    return text.substr(0, text.find('.') + 3);
}

std::string ContrastForm::roundedLightness(double lightness)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), lightness,
                                   std::chars_format::fixed, 1)
                         .ptr;
    const std::string text(buffer.data(), end);
    // A small negative Lc rounds to zero, which has no sign.
    return text == "-0.0" ? "0.0" : text;
}

std::string_view ContrastForm::levelName(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AAA:
        return "AAA";
    case ContrastLevel::AA:
        return "AA";
    case ContrastLevel::AALarge:
        return "AA-large";
    case ContrastLevel::Fail:
        return "fail";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace Colour
