#pragma once

#include "colour.h"

#include <array>

// The colour spaces of CSS and the way between them and an sRGB screen: transfer curves, the
// matrices CSS publishes, CIE Lab and LCH, OKLab and OKLCh, HSL and HWB, and gamut mapping.
namespace Colour::Spaces {

using Triple = std::array<double, 3>;

// The sRGB transfer curve and its inverse, extended to negative values by odd symmetry.
double srgbToLinear(double encoded);
double linearToSrgb(double linear);

// Linear light of a channel 0-255, from a table.
double channelToLinear(int channel);

Triple linearSrgbToXyz(const Triple &rgb);
Triple xyzToLinearSrgb(const Triple &xyz);

// The other predefined RGB spaces of color(): gamma-encoded values to linear light, then to XYZ.
// ProPhoto's XYZ is relative to D50, the others' to D65.
Triple displayP3ToXyz(const Triple &rgb);
Triple a98RgbToXyz(const Triple &rgb);
Triple proPhotoRgbToXyzD50(const Triple &rgb);
Triple rec2020ToXyz(const Triple &rgb);

// Display P3's primaries in linear light, without its curve.
Triple linearDisplayP3ToXyz(const Triple &rgb);
Triple xyzToLinearDisplayP3(const Triple &xyz);

// The ways back: XYZ to the gamma-encoded values of each.
Triple xyzToDisplayP3(const Triple &xyz);
Triple xyzToA98Rgb(const Triple &xyz);
Triple xyzD50ToProPhotoRgb(const Triple &xyz);
Triple xyzToRec2020(const Triple &xyz);

// The sRGB curve on all three channels.
Triple srgbToLinear(const Triple &encoded);
Triple linearToSrgb(const Triple &linear);

// Bradford chromatic adaptation between the D50 and D65 white points.
Triple d50ToD65(const Triple &xyz);
Triple d65ToD50(const Triple &xyz);

// CIE Lab relative to D50 (L 0-100).
Triple labToXyzD50(const Triple &lab);
Triple xyzD50ToLab(const Triple &xyz);

// OKLab (L 0-1) from and to XYZ relative to D65.
Triple oklabToXyz(const Triple &oklab);
Triple xyzToOklab(const Triple &xyz);

// Polar forms, the hue in degrees [0, 360): {L, a, b} <-> {L, C, h}, for both Lab and OKLab.
Triple toPolar(const Triple &rectangular);
Triple fromPolar(const Triple &polar);

// HSL and HWB, the hue in degrees, the rest 0-1, against gamma-encoded sRGB.
Triple hslToSrgb(double hue, double saturation, double lightness);
Triple srgbToHsl(const Triple &rgb);
Triple hwbToSrgb(double hue, double whiteness, double blackness);
Triple srgbToHwb(const Triple &rgb);

// Linear-light sRGB of OKLab and OKLCh (L 0-1, hue in degrees), as gamut mapping takes them.
Triple oklabToLinearSrgb(const Triple &oklab);
Triple oklchToLinearSrgb(const Triple &oklch);

// A gamma-encoded channel 0-1 as 0-255, rounded half up; a channel within arithmetic noise of a
// half counts as the half.
int toByte(double encoded);

bool inSrgbGamut(const Triple &linear);

// Linear-light sRGB inside the screen's gamut for a colour that may be out of it, as CSS maps
// it: white when its OKLab lightness is 1 or more, black when it is 0 or less, else reduced in
// OKLCh chroma until clipping it changes it by less than a just noticeable difference (deltaEOK
// 0.02), then clipped. Clipping linear light clips the encoded channels alike, for the curve
// keeps 0 and 1. The lightness is decided on the colour's own OKLab where it is given, for a
// round trip through linear light can take a lightness of exactly 1 a hair below it.
Triple gamutMapped(const Triple &linear);
Triple gamutMapped(const Triple &linear, const Triple &oklab);

// The colour an sRGB screen shows for linear-light sRGB, brought into the gamut if needed.
Rgb screenColour(const Triple &linear);

// The same for a colour given in OKLab.
Rgb screenColourOfOklab(const Triple &oklab);

// The same for gamma-encoded sRGB; a colour in the gamut is rounded as it is.
Rgb screenColourOfSrgb(const Triple &encoded);

} // namespace Colour::Spaces
