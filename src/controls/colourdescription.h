#pragma once

#include "colour/colour.h"

#include <QString>

// The colour as a person hears or reads it: its code and the nearest CSS colour name,
// "FF7F50 — coral (точно)" or "FF8000 — ближе всего darkorange".
QString colourDescription(Colour::Rgb rgb);
