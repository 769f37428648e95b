/*
 * Keeps the built-in forms in one constant table and hands it out whole or one entry at a time by
 * name. Both results point into that static table, so callers own nothing and may keep them.
 */
#include "builtinform.h"

#include "asciicase.h"

#include <algorithm>

namespace Colour {

namespace {

// Entries with a function leave codeName empty, since name() then reads the function's own name.
const BuiltInForm forms[] = {
    {.codeName = "code", .mostUsed = true},
    {.codeName = "hex", .codePrefix = "#", .mostUsed = true},
    {.codeName = "0x", .codePrefix = "0x", .copyAs = true},
    {.function = &CssFunctions::rgb, .mostUsed = true, .copyAs = true},
    {.function = &CssFunctions::hsl, .mostUsed = true, .copyAs = true},
    {.function = &CssFunctions::hwb, .copyAs = true},
    {.function = &CssFunctions::lab, .copyAs = true},
    {.function = &CssFunctions::lch, .copyAs = true},
    {.function = &CssFunctions::oklab, .copyAs = true},
    {.function = &CssFunctions::oklch, .copyAs = true},
};

} // namespace

std::span<const BuiltInForm> builtInForms()
{
    return forms;
}

const BuiltInForm *builtInForm(std::string_view name)
{
    const auto found = std::ranges::find_if(
        forms, [&](const BuiltInForm &form) { return equalIgnoringAsciiCase(name, form.name()); });
    return found == std::end(forms) ? nullptr : &*found;
}

} // namespace Colour
