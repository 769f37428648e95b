#pragma once

#include "core/colour.h"

#include <optional>
#include <variant>

// What the program was asked to do on its command line.
namespace CommandLine {

struct Options
{
    std::optional<Colour::Rgb> colour; // --color: the colour to start with
    bool print = false;                // --print: write the code to standard output at the end
    bool pick = false;                 // --pick: take the colour from the screen first
};

// The options, or the exit status to leave with at once: --help and --version have printed
// their text (0) or said in one line that it could not be written (1), a mistake has printed
// one line about it (2). Needs no display.
std::variant<Options, int> read(int argc, char *argv[]);

} // namespace CommandLine
