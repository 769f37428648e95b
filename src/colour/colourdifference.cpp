/*
 * Measures how different two colours look. toLab takes an sRGB colour through linear light and XYZ
 * to lightness and two colour axes; ciede2000 takes two such results, turns the axes into chroma
 * and hue, and joins the weighted differences into one number. Angles are held in degrees and
 * converted only at the trigonometric calls. Nothing is kept between calls, so a colour's Lab can
 * be computed once and compared many times.
 */
#include "colourdifference.h"

#include "colourspaces.h"

#include <cmath>
#include <numbers>

namespace Colour {

namespace {

constexpr double degrees = 180.0 / std::numbers::pi;

// The CIELAB companding of one XYZ component relative to the white point.
double labCurve(double ratio)
{
    // The two branches meet where the ratio is epsilon cubed: both give 6/29. At ratio 0 the
    // straight line gives 4/29, which makes black's lightness 116 * 4/29 - 16 = 0.
    constexpr double epsilon = 6.0 / 29.0;
    return ratio > epsilon * epsilon * epsilon ? std::cbrt(ratio)
                                               : ratio / (3 * epsilon * epsilon) + 4.0 / 29.0;
}

double sinDegrees(double angle)
{
    return std::sin(angle / degrees);
}
double cosDegrees(double angle)
{
    return std::cos(angle / degrees);
}

// The hue angle in [0, 360), 0 for a neutral colour.
double hueAngle(double b, double aPrime)
{
    if (b == 0 && aPrime == 0)
        return 0;
    const double angle = std::atan2(b, aPrime) * degrees;
    return angle < 0 ? angle + 360 : angle;
}

// The weight that pulls towards 1 as chroma grows past 25.
double chromaWeight(double chroma)
{
    const double power7 = std::pow(chroma, 7);
    return std::sqrt(power7 / (power7 + std::pow(25.0, 7)));
}

double hueDifference(double firstHue, double secondHue)
{
    // Takes the short way round, signed: from 350 to 10 the plain -340 becomes 20.
    const double difference = secondHue - firstHue;
    if (difference > 180)
        return difference - 360;
    if (difference < -180)
        return difference + 360;
    return difference;
}

double meanHue(double firstHue, double secondHue)
{
    const double sum = firstHue + secondHue;
    if (std::abs(firstHue - secondHue) <= 180)
        return sum / 2;
    // For 350 and 10 the plain average, 180, would point the opposite way; this gives 0.
    return sum < 360 ? (sum + 360) / 2 : (sum - 360) / 2;
}

} // namespace

Lab toLab(Rgb rgb)
{
    const double red = Spaces::channelToLinear(rgb.red);
    const double green = Spaces::channelToLinear(rgb.green);
    const double blue = Spaces::channelToLinear(rgb.blue);

    // The white point is the sum of each matrix row, so greys come out with a = b = 0.
    const double x = (0.4124564 * red + 0.3575761 * green + 0.1804375 * blue) / 0.9504700;
    const double y = 0.2126729 * red + 0.7151522 * green + 0.0721750 * blue;
    const double z = (0.0193339 * red + 0.1191920 * green + 0.9503041 * blue) / 1.0888300;

    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab &first, const Lab &second)
{
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // From 1.5 near grey down towards 1 at high chroma; both colours share the factor.
    const double aScale = 1 + (1 - chromaWeight(meanChroma)) / 2;

    const double firstChroma = std::hypot(aScale * first.a, first.b);
    const double secondChroma = std::hypot(aScale * second.a, second.b);
    const double firstHue = hueAngle(first.b, aScale * first.a);
    const double secondHue = hueAngle(second.b, aScale * second.a);
    const bool neutral = firstChroma * secondChroma == 0;

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = secondChroma - firstChroma;
    const double deltah = neutral ? 0 : hueDifference(firstHue, secondHue);
    // The angle becomes a distance: 60 degrees apart at chroma 50 gives 2 * 50 * sin 30 = 50.
    const double deltaH = 2 * std::sqrt(firstChroma * secondChroma) * sinDegrees(deltah / 2);

    const double lightnessBar = (first.lightness + second.lightness) / 2;
    const double chromaBar = (firstChroma + secondChroma) / 2;
    // A neutral colour's hue is 0, so the sum is the other colour's hue, not half of it.
    const double hueBar = neutral ? firstHue + secondHue : meanHue(firstHue, secondHue);

    const double t = 1 - 0.17 * cosDegrees(hueBar - 30) + 0.24 * cosDegrees(2 * hueBar) +
                     0.32 * cosDegrees(3 * hueBar + 6) - 0.20 * cosDegrees(4 * hueBar - 63);
    const double rotation = 30 * std::exp(-std::pow((hueBar - 275) / 25, 2));
    const double rotationTerm = -2 * chromaWeight(chromaBar) * sinDegrees(2 * rotation);

    const double lightnessFromMid = (lightnessBar - 50) * (lightnessBar - 50);
    const double scaleL = 1 + 0.015 * lightnessFromMid / std::sqrt(20 + lightnessFromMid);
    const double scaleC = 1 + 0.045 * chromaBar;
    const double scaleH = 1 + 0.015 * chromaBar * t;

    const double termL = deltaL / scaleL;
    const double termC = deltaC / scaleC;
    const double termH = deltaH / scaleH;
    // The rotation term stays above -2, as its sine is at most sin 60, so the squares outweigh the
    // cross term and the root's argument does not go negative.
    return std::sqrt(termL * termL + termC * termC + termH * termH + rotationTerm * termC * termH);
}

} // namespace Colour
