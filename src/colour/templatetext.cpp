/*
 * Scans a template once from left to right, gathering literal text until a field or the end turns
 * it into a piece. A brace error returns the refusal without the pieces found so far.
 */
#include "templatetext.h"

namespace Colour {

TemplateReading readTemplate(std::string_view text)
{
    TemplateReading reading;
    std::string literal;
    const auto endLiteral = [&] {
        if (!literal.empty())
            reading.pieces.push_back({std::move(literal), false});
        literal.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Pairs are taken from the left, before single braces: "{{{a}" is the text "{" and then
        // the field "a".
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            literal += c;
            ++i;
            continue;
        }
        if (c == '}')
            return {{}, {Refusal::Reason::LoneClosingBrace, {}}};
        if (c != '{') {
            literal += c;
            continue;
        }
        // The name runs to the nearest '}' unchecked, so "{}" gives a field with an empty name.
        const auto close = text.find('}', i + 1);
        if (close == std::string_view::npos)
            return {{}, {Refusal::Reason::UnclosedBrace, {}}};
        endLiteral();
        reading.pieces.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
        i = close;
    }
    endLiteral();
    return reading;
}

} // namespace Colour
