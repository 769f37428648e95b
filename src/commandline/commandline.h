#pragma once

#include "colour/colour.h"
#include "colour/colourforms.h"
#include "colour/contrast.h"
#include "colour/contrastform.h"
#include "colour/palettewriters.h"

#include <optional>
#include <string>

// What the program was asked to do on its command line.
namespace CommandLine {

struct Options
{
    std::optional<Colour::Rgb> colour; // --color: the colour to start with
    bool print = false;                // --print: write the code to standard output at the end
    bool pick = false;                 // --pick: take the colour from the screen first
    bool rawPixels = false;            // --raw-pixel: picks ignore the monitors' colour profiles
    std::optional<int> sampleSize;     // --average: the side of the square a pick starts with
    // --format: how --print writes the colour
    Colour::ColourForm format{Colour::builtInForms().front()};
    // --format with --contrast: how each pair's figures are written; none for a person's line
    std::optional<Colour::ContrastForm> contrastFormat;
    // --require: what every pair of --contrast must meet
    std::optional<Colour::ContrastRequirement> requirement;
    // --palette: --recent and --convert - write their colours as a palette instead
    std::optional<Palette::Format> palette;
    std::string paletteName = "TINTORA"; // --palette-name
};

// What main does with the command line.
enum class Action {
    StartWindow,   // the window, with the options; with --pick --print only the pick
    WriteText,     // --help, --version: write the text and end
    PrintRecent,   // --recent
    Convert,       // --convert COLOUR
    ConvertLines,  // --convert -: each line of standard input
    Contrast,      // --contrast TEXT BACKGROUND
    ContrastLines, // --contrast -: a pair on each line of standard input
    Refuse,        // a mistake, said already in one line: end with exit status 2
};

struct Request
{
    Action action = Action::StartWindow;
    Options options;
    std::string text;            // WriteText: what to write; Convert, Contrast: the colour given
    std::string background = {}; // Contrast: the background's colour
};

// Reads the command line; it does nothing else but say a mistake. Needs no display.
Request read(int argc, char *argv[]);

} // namespace CommandLine
