#pragma once

#include <string>

// What the program promises to write to standard output: help, its version, colour codes.
namespace StandardOutput {

// Keeps standard output's descriptor taken if it was closed, so that no file or connection the
// program opens later gets it, and what is written for standard output with it. Call first.
void holdIfClosed();

// Writes the text and flushes it. Where it cannot be written, one line on standard error says
// so and the result is false: the program then ends with exit status 1.
bool write(const std::string &text);

} // namespace StandardOutput
