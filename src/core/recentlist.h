#pragma once

#include "colour/colour.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The recent colours as a person can read and edit them: one six-digit code a line, newest
// first.
namespace RecentList {

inline constexpr std::size_t capacity = 32;

struct Reading
{
    std::vector<Colour::Rgb> colours;
    // False for text that is no list of codes at all: something other than blank lines, but no
    // code on any line.
    bool readable = true;
};

// The codes, newest first, each line trimmed of spaces and tabs and read with or without '#'
// and in either case, after a byte-order mark at the start; other lines are skipped, a repeat keeps
// its first place, and reading stops at capacity codes.
Reading read(std::string_view text);

// Puts colour first; an earlier place of it is given up, and the oldest fall off past capacity.
void add(std::vector<Colour::Rgb> &colours, Colour::Rgb colour);

std::string write(const std::vector<Colour::Rgb> &colours);

} // namespace RecentList
