#pragma once

#include <string>

// What the program promises to write to standard output: help, its version, colour codes.
namespace StandardOutput {

// Keeps standard input's and output's descriptors taken where they were closed, so that no file
// or connection the program opens later gets them: reading such an input then fails as reading
// a closed one does, and what is written for standard output is not written. Call first.
void holdIfClosed();

// Writes the text and flushes it. Where it cannot be written, one line on standard error says
// so and the result is false: the program then ends with exit status 1.
bool write(const std::string &text);
// The same for bytes that are no text (Adobe's swatches): written as they are, zeros too, with
// no line end turned into Windows' CR LF.
bool writeBytes(const std::string &bytes);

} // namespace StandardOutput
