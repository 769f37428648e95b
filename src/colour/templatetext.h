#pragma once

#include "refusal.h"

#include <string>
#include <string_view>
#include <vector>

namespace Colour {

// One piece of a template: text as it is, or the name of a field between braces.
struct TemplatePiece
{
    std::string text;
    bool isField = false;
};

// A template's pieces, or why it was refused (a lone '}' or an unclosed '{').
struct TemplateReading
{
    std::vector<TemplatePiece> pieces;
    Refusal refusal;
};

// Splits a template into its text and its {fields}; {{ and }} stand for braces.
TemplateReading readTemplate(std::string_view text);

} // namespace Colour
