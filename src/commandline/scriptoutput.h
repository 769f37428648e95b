#pragma once

#include "colour/colour.h"
#include "colour/colourforms.h"
#include "colour/palettewriters.h"
#include "commandline.h"

#include <string>
#include <string_view>

// What the program writes for scripts on standard output. Where it cannot be written, one line
// on standard error says so.
namespace ScriptOutput {

// Writes the colour in the form and a newline; false where it could not be written.
bool print(const Colour::Rgb &colour, const Colour::ColourForm &form);

// Writes the recent colours, newest first, one a line; returns the exit status: 0, or 1 where
// they could not be written.
int printRecent(const Colour::ColourForm &form);

// Writes the colour of text in the form; returns the exit status: 0, 1 where it could not be
// written, or 2 where text is no colour, which is said in one line on standard error. Needs no
// display.
int convert(std::string_view text, const Colour::ColourForm &form);

// The same for each line of standard input, one output line each; a line that is no colour
// gives an empty line and one line on standard error, and the exit status 2 at the end.
int convertLines(const Colour::ColourForm &form);

// Writes the contrast of text in one colour on a background of another: as options' --format
// has it, or in one line for a person. Returns the exit status: 0; 1 where the pair falls short
// of --require or the line could not be written; 2 where a colour cannot be read, which is said
// in one line on standard error. Needs no display.
int contrast(std::string_view text, std::string_view background,
             const CommandLine::Options &options);

// The same for each line of standard input, the text's colour and the background's separated by
// a tab; a line that cannot be read gives an empty line and one line on standard error, and the
// exit status 2 at the end, before 1 for a pair short of --require.
int contrastLines(const CommandLine::Options &options);
// The recent colours, or the colours of standard input's lines, as a palette named name; the
// exit statuses as above, a line that is no colour left out of the palette.
int printRecentPalette(Palette::Format format, const std::string &name);
int convertLinesToPalette(Palette::Format format, const std::string &name);

// Takes one colour from the screen without any window of the program's own and prints it,
// keeping it with the recent colours; returns the exit status: 0 when a colour was taken and
// printed, 1 on a cancel, where picking is not available or the colour could not be written,
// which is said on standard error.
int pickAndPrint(const Colour::ColourForm &form);

} // namespace ScriptOutput
