#pragma once

#include "colour.h"

// How different two colours look: CIELAB and the CIEDE2000 colour difference.
namespace Colour {

// A CIELAB colour under the D65 white point.
struct Lab
{
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// The sRGB colour in CIELAB, through linear light and CIE XYZ (D65); not CSS's lab(), which is
// relative to D50.
Lab toLab(Rgb rgb);

// The CIEDE2000 difference ΔE00 of Sharma, Wu and Dalal (2005), with kL = kC = kH = 1.
double ciede2000(const Lab &first, const Lab &second);

} // namespace Colour
