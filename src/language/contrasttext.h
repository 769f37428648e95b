#pragma once

#include "colour/contrast.h"

#include <QString>

// A pair's contrast as a person reads it, in the chosen language.
namespace ContrastText {

// "AA", "AA для крупного текста", "1.4.11 для элементов интерфейса"…
QString requirement(Colour::ContrastRequirement requirement);

// The ratio with two decimals cut: "4.47:1".
QString ratio(double ratio);

// APCA's Lc with one decimal, marked advisory.
QString lightness(double lightness);

// One line: the ratio, the requirements met and APCA's Lc.
QString summary(const Colour::ContrastFigures &figures);

} // namespace ContrastText
