#pragma once

#include "colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Colours written as a palette for other programs: GIMP's, Adobe's swatches, stylesheets and a
// JSON list. Each colour goes with its nearest CSS name; the palette's name is made safe for each
// format (one line, no comment's end, UTF-16 for Adobe's).
namespace Palette {

enum class Format { Gpl, Ase, Css, Scss, Tailwind, Json };

// The format of a name as the command line gives it: gpl, ase, css, scss, tailwind or json.
std::optional<Format> formatNamed(std::string_view name);

// GIMP's palette, version 2: the header, Name:, Columns:, then "R G B<tab>name" a colour.
std::string gpl(const std::vector<Colour::Rgb> &colours, std::string_view name);
// Adobe Swatch Exchange 1.0, big-endian: a group named name holding one global RGB colour for
// each, named by its code (#FF8000).
std::string ase(const std::vector<Colour::Rgb> &colours, std::string_view name);
// :root { --colour-1: #FF8000; ... }, the name in a comment before it.
std::string css(const std::vector<Colour::Rgb> &colours, std::string_view name);
// $colour-1: #FF8000; ..., the name in a comment before them.
std::string scss(const std::vector<Colour::Rgb> &colours, std::string_view name);
// Tailwind 4's @theme { --color-coral: #FF7F50; ... }, each named by its nearest CSS name (a
// second of a name with -2, and so on), the name in a comment before it.
std::string tailwind(const std::vector<Colour::Rgb> &colours, std::string_view name);
// [{"code": "FF8000", "name": "darkorange"}, ...]; a list has no name of its own.
std::string json(const std::vector<Colour::Rgb> &colours);

std::string written(Format format, const std::vector<Colour::Rgb> &colours, std::string_view name);

} // namespace Palette
