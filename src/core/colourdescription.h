#pragma once

#include "colour.h"

#include <string>

namespace Colour {

// The colour as a person hears or reads it: its code and the nearest CSS colour name,
// "FF7F50 — coral (точно)" or "FF8000 — ближе всего darkorange". UTF-8.
std::string description(Rgb rgb);

} // namespace Colour
