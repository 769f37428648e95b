#pragma once

#include "cssfunction.h"

#include <span>
#include <string_view>

namespace Colour {

// One of the forms a colour is written in by name: the code with what comes before it, or a CSS
// function, whose name and decimals it takes; and where the context menu copies it.
struct BuiltInForm
{
    // The name of a form that writes the code.
    std::string_view codeName = {};
    // What comes before the code's six hex digits: "#", "0x" or nothing.
    std::string_view codePrefix = {};
    // The CSS function a CSS form writes.
    const CssFunction *function = nullptr;
    // Among the four copy items at the top of the menu, with commas where the form has them, as
    // most style sheets still write rgb() and hsl().
    bool mostUsed = false;
    // In "Копировать как", with spaces.
    bool copyAs = false;

    std::string_view name() const { return function ? function->name : codeName; }

    // Whether the form is written differently with commas.
    bool hasCommas() const { return function && function->legacy != CssFunction::Legacy::None; }
};

// Every built-in form in the order they are listed, the code first: it is what a colour is
// written in unless another form is chosen.
std::span<const BuiltInForm> builtInForms();

// A form by its name, in any letter case; nullptr for none.
const BuiltInForm *builtInForm(std::string_view name);

} // namespace Colour
