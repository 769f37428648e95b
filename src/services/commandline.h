#pragma once

#include "core/colour.h"
#include "core/colourforms.h"

#include <optional>
#include <variant>

// What the program was asked to do on its command line.
namespace CommandLine {

struct Options
{
    std::optional<Colour::Rgb> colour; // --color: the colour to start with
    bool print = false;                // --print: write the code to standard output at the end
    bool pick = false;                 // --pick: take the colour from the screen first
    bool rawPixels = false;            // --raw-pixel: picks ignore the monitors' colour profiles
    // --format: how --print writes the colour
    Colour::ColourForm format{Colour::ColourForm::BuiltIn::Code};
};

// The options, or the exit status to leave with at once: --help, --version, --recent and
// --convert have done their work (0, or 1 where the output could not be written, or 2 where
// --convert was given no colour), a mistake has printed one line about it (2). Needs no
// display.
std::variant<Options, int> read(int argc, char *argv[]);

} // namespace CommandLine
