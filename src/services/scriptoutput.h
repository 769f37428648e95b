#pragma once

#include "core/colour.h"

// What the program writes for scripts on standard output.
namespace ScriptOutput {

// Writes the six-digit code and a newline; false where it could not be written, which is said
// on standard error.
bool printCode(const Colour::Rgb &colour);

// Writes the recent colours' codes, newest first, one a line; returns the exit status: 0, or 1
// where they could not be written.
int printRecent();

// Takes one colour from the screen without any window of the program's own and prints its
// code, keeping it with the recent colours; returns the exit status: 0 when a colour was taken
// and printed, 1 on a cancel, where picking is not available or the code could not be written,
// which is said on standard error.
int pickAndPrint();

} // namespace ScriptOutput
