/*
 * Holds the arithmetic of the colour spaces as functions from one triple to another, with no state
 * beyond a few tables that are built on first use and then only read. The conversions let values
 * outside 0-1 through, negative ones included, so that a wide-gamut colour survives a chain of
 * them. Only the way to the screen brings a colour into range: gamutMapped works in linear light
 * and measures in OKLab, then the result is encoded with the sRGB curve and rounded by toByte.
 * Encoded sRGB that is already in range skips the mapping and is rounded directly.
 */
#include "colourspaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Colour::Spaces {

namespace {

using Matrix = std::array<Triple, 3>;

Triple multiply(const Matrix &m, const Triple &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

template <typename Curve> Triple eachChannel(const Triple &v, Curve curve)
{
    return {curve(v[0]), curve(v[1]), curve(v[2])};
}

// A transfer curve that is defined for positive values, mirrored for negative ones.
template <typename Curve> double oddExtension(double value, Curve curve)
{
    // std::pow gives NaN for a negative base and a fractional exponent, so the curve is only
    // handed the magnitude: -0.5 becomes -curve(0.5).
    return value < 0 ? -curve(-value) : curve(value);
}

// The white points, from their four-figure CIE xy chromaticities.
constexpr Triple whiteD50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The matrices are the exact rational forms of CSS Color 4 where it gives them, so that
// every program that follows it lands on the same colour.
constexpr Matrix linearSrgbToXyzMatrix = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
// The inverse of the matrix above, written out rather than computed; the two must be changed
// together.
constexpr Matrix xyzToLinearSrgbMatrix = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix linearP3ToXyzMatrix = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix linearA98ToXyzMatrix = {{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
// ProPhoto's primaries have no rational form; these are exact to double precision.
constexpr Matrix linearProPhotoToXyzMatrix = {{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}};
constexpr Matrix linearRec2020ToXyzMatrix = {{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
constexpr Matrix d65ToD50Matrix = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix d50ToD65Matrix = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
// The four matrices from here on form two inverse pairs: XYZ with LMS, and cube-rooted LMS with
// OKLab. The cube root or the cube is applied between the two multiplications, so the pairs can't
// be merged into one matrix.
constexpr Matrix xyzToLmsMatrix = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix lmsToOklabMatrix = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix lmsToXyzMatrix = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix oklabToLmsMatrix = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};

// The inverse of a matrix, for the ways back into the predefined RGB spaces.
Matrix inverted(const Matrix &m)
{
    // The matrix must be invertible, for every element of the result is divided by this.
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The indices run up to 4 and wrap around, so 3 is 0 and 4 is 1. For row 0 and column
            // 1 the numerator is m[2][1] * m[0][2] - m[2][2] * m[0][1], already with the right
            // sign.
            const auto at = [&](int r, int c) { return m[(r + 3) % 3][(c + 3) % 3]; };
            // The cofactor of (column, row), by cyclic indices, which carry its sign.
            result[row][column] = (at(column + 1, row + 1) * at(column + 2, row + 2) -
                                   at(column + 1, row + 2) * at(column + 2, row + 1)) /
                                  determinant;
        }
    }
    return result;
}

template <typename Curve> Triple fromXyzThrough(const Matrix &toXyz, const Triple &xyz, Curve curve)
{
    // Computed once for each type of curve, from the matrix of the first call. Every lambda has a
    // type of its own, so each caller gets its own inverse as long as it writes its lambda in
    // place; two matrices used with one curve type would share the first one's inverse.
    static const Matrix fromXyz = inverted(toXyz);
    return eachChannel(multiply(fromXyz, xyz), [&](double v) { return oddExtension(v, curve); });
}

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// CIE's exact forms of the Lab constants: (6/29)^3 and (29/3)^3.
constexpr double labEpsilon = 216.0 / 24389;
// Multiplied by labEpsilon this is 216 / 27 = 8, the lightness at which the cube and the straight
// line meet.
constexpr double labKappa = 24389.0 / 27;

double normalisedHue(double hue)
{
    // A hue already in range is returned untouched. Otherwise fmod keeps the sign of its argument,
    // so a negative remainder needs a turn added: 750 gives 30, and -30 stays -30 and becomes 330.
    if (hue >= 0 && hue < 360)
        return hue;
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360 : hue;
}

// Clipping linear light is clipping the gamma-encoded channels, for the curve keeps 0 and 1.
Triple clippedLinear(const Triple &linear)
{
    return eachChannel(linear, [](double v) { return std::clamp(v, 0.0, 1.0); });
}

Triple linearSrgbToOklab(const Triple &linear)
{
    return xyzToOklab(linearSrgbToXyz(linear));
}

// The deltaEOK between linear-light sRGB and a colour in OKLab.
double distanceOk(const Triple &linear, const Triple &oklab)
{
    // Both colours have to be in OKLab before they are subtracted, because distances in linear
    // light don't follow what the eye sees.
    const Triple other = linearSrgbToOklab(linear);
    return std::hypot(other[0] - oklab[0], other[1] - oklab[1], other[2] - oklab[2]);
}

} // namespace

double srgbToLinear(double encoded)
{
    return oddExtension(encoded, [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    });
}

double linearToSrgb(double linear)
{
    return oddExtension(linear, [](double v) {
        // The same joint as in srgbToLinear seen from the other side: 0.04045 / 12.92 is about
        // 0.0031308. Changing one threshold alone would open a gap in the round trip.
        return v > 0.0031308 ? 1.055 * std::pow(v, 1 / 2.4) - 0.055 : 12.92 * v;
    });
}

double channelToLinear(int channel)
{
    // Filled on the first call, which the language makes safe across threads.
    static const auto table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[i] = srgbToLinear(i / 255.0);
        return values;
    }();
    // Clamping keeps the index inside the table: 300 reads the entry of 255, and -5 that of 0.
    return table[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

Triple linearSrgbToXyz(const Triple &rgb)
{
    return multiply(linearSrgbToXyzMatrix, rgb);
}

Triple xyzToLinearSrgb(const Triple &xyz)
{
    return multiply(xyzToLinearSrgbMatrix, xyz);
}

Triple displayP3ToXyz(const Triple &rgb)
{
    // Display P3 shares the sRGB curve and differs in its primaries, so only the matrix is its
    // own.
    return multiply(linearP3ToXyzMatrix, srgbToLinear(rgb));
}

Triple a98RgbToXyz(const Triple &rgb)
{
    // The exponent 563 / 256 is 2.19921875; xyzToA98Rgb uses its exact reciprocal.
    const auto linear = [](double v) {
        return oddExtension(v, [](double x) { return std::pow(x, 563.0 / 256); });
    };
    return multiply(linearA98ToXyzMatrix, eachChannel(rgb, linear));
}

Triple proPhotoRgbToXyzD50(const Triple &rgb)
{
    const auto linear = [](double v) {
        // The line and the power meet exactly: 16 / 512 is 2^-5, and both 2^-5 / 16 and (2^-5)^1.8
        // are 2^-9. That is the 1 / 512 at which xyzD50ToProPhotoRgb switches.
        return oddExtension(v,
                            [](double x) { return x <= 16.0 / 512 ? x / 16 : std::pow(x, 1.8); });
    };
    return multiply(linearProPhotoToXyzMatrix, eachChannel(rgb, linear));
}

Triple rec2020ToXyz(const Triple &rgb)
{
    // Display-referred, as CSS takes it: the pure 2.4 power of a flat-panel display (BT.1886
    // with a black of 0), not the camera's curve of BT.2020.
    const auto linear = [](double v) {
        return oddExtension(v, [](double x) { return std::pow(x, 2.4); });
    };
    return multiply(linearRec2020ToXyzMatrix, eachChannel(rgb, linear));
}

Triple linearToSrgb(const Triple &linear)
{
    // The name is overloaded, so it can't be passed as the curve itself; the lambda picks the form
    // for one channel.
    return eachChannel(linear, [](double v) { return linearToSrgb(v); });
}

Triple srgbToLinear(const Triple &encoded)
{
    return eachChannel(encoded, [](double v) { return srgbToLinear(v); });
}

Triple linearDisplayP3ToXyz(const Triple &rgb)
{
    return multiply(linearP3ToXyzMatrix, rgb);
}

Triple xyzToLinearDisplayP3(const Triple &xyz)
{
    // Inverted on the first call and kept. fromXyzThrough isn't used because there is no curve to
    // apply.
    static const Matrix fromXyz = inverted(linearP3ToXyzMatrix);
    return multiply(fromXyz, xyz);
}

Triple xyzToDisplayP3(const Triple &xyz)
{
    return linearToSrgb(xyzToLinearDisplayP3(xyz));
}

Triple xyzToA98Rgb(const Triple &xyz)
{
    return fromXyzThrough(linearA98ToXyzMatrix, xyz,
                          [](double x) { return std::pow(x, 256.0 / 563); });
}

Triple xyzD50ToProPhotoRgb(const Triple &xyz)
{
    return fromXyzThrough(linearProPhotoToXyzMatrix, xyz,
                          [](double x) { return x < 1.0 / 512 ? x * 16 : std::pow(x, 1 / 1.8); });
}

Triple xyzToRec2020(const Triple &xyz)
{
    return fromXyzThrough(linearRec2020ToXyzMatrix, xyz,
                          [](double x) { return std::pow(x, 1 / 2.4); });
}

Triple d50ToD65(const Triple &xyz)
{
    return multiply(d50ToD65Matrix, xyz);
}

Triple d65ToD50(const Triple &xyz)
{
    return multiply(d65ToD50Matrix, xyz);
}

Triple labToXyzD50(const Triple &lab)
{
    // Undoes xyzD50ToLab: the lightness gives the middle value, and a and b are offsets from it.
    // With a and b at 0 all three are equal and the result is a multiple of the white point. A
    // lightness of 50 gives 66 / 116, about 0.569, and a Y of about 0.184.
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    const auto cubeOrLine = [](double f) {
        // The choice is made on the cube, which passes labEpsilon just where f passes 6/29.
        const double cube = f * f * f;
        return cube > labEpsilon ? cube : (116 * f - 16) / labKappa;
    };
    const double y = lab[0] > labKappa * labEpsilon ? fy * fy * fy : lab[0] / labKappa;
    return {cubeOrLine(fx) * whiteD50[0], y * whiteD50[1], cubeOrLine(fz) * whiteD50[2]};
}

Triple xyzD50ToLab(const Triple &xyz)
{
    const auto f = [](double ratio) {
        // The straight line also takes a ratio of 0 or below. At 0 it gives 16 / 116, which makes
        // the lightness of black 0; a ratio of 1 gives a lightness of 100.
        return ratio > labEpsilon ? std::cbrt(ratio) : (labKappa * ratio + 16) / 116;
    };
    const double fx = f(xyz[0] / whiteD50[0]);
    const double fy = f(xyz[1] / whiteD50[1]);
    const double fz = f(xyz[2] / whiteD50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Triple oklabToXyz(const Triple &oklab)
{
    const Triple lms = multiply(oklabToLmsMatrix, oklab);
    // A cube keeps the sign of its argument, so colours with negative LMS need no odd extension
    // here.
    return multiply(lmsToXyzMatrix, eachChannel(lms, [](double v) { return v * v * v; }));
}

Triple xyzToOklab(const Triple &xyz)
{
    const Triple lms = multiply(xyzToLmsMatrix, xyz);
    // Unlike std::pow with an exponent of a third, std::cbrt is defined for negative values, which
    // colours far outside the gamut can produce.
    return multiply(lmsToOklabMatrix, eachChannel(lms, [](double v) { return std::cbrt(v); }));
}

Triple toPolar(const Triple &rectangular)
{
    // atan2 answers between -180 and 180 degrees, hence the normalising: a = 0 with b = -0.1 gives
    // -90 and then 270. With both at 0 it gives 0, so an exact grey has chroma 0 and hue 0.
    const double hue = std::atan2(rectangular[2], rectangular[1]) * degreesPerRadian;
    return {rectangular[0], std::hypot(rectangular[1], rectangular[2]), normalisedHue(hue)};
}

Triple fromPolar(const Triple &polar)
{
    // The sine and cosine repeat, so a hue outside 0-360 needs no normalising first.
    const double radians = polar[2] / degreesPerRadian;
    return {polar[0], polar[1] * std::cos(radians), polar[1] * std::sin(radians)};
}

Triple hslToSrgb(double hue, double saturation, double lightness)
{
    // Each channel reads one trapezoid wave at its own offset on a circle of 12 steps of 30
    // degrees. Hue 120 at saturation 1 and lightness 0.5 gives k = 4 for red, 0 for green and 8
    // for blue; the wave is 1, -1 and 1 there, so the channels are 0, 1 and 0. The hue has to be
    // below 360 for the single subtraction of 12 to be enough.
    hue = normalisedHue(hue);
    const auto f = [&](double n) {
        // The remainder by 12 of a number below 24, exact without fmod.
        const double turned = n + hue / 30;
        const double k = turned >= 12 ? turned - 12 : turned;
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Triple srgbToHsl(const Triple &rgb)
{
    const auto [red, green, blue] = rgb;
    const double largest = std::max({red, green, blue});
    const double smallest = std::min({red, green, blue});
    const double lightness = (largest + smallest) / 2;
    const double range = largest - smallest;
    // A grey leaves here because the hue below divides by the range. The test is exact, so a grey
    // with noise in its channels goes on and gets an arbitrary hue.
    if (range == 0)
        return {0, 0, lightness};

    // The divisor is 0 at a lightness of 0 or 1. Channels outside 0-1 can reach that with a range
    // above 0, as a smallest of -0.5 and a largest of 0.5 do.
    const double saturation = lightness == 0 || lightness == 1
                                  ? 0
                                  : (largest - lightness) / std::min(lightness, 1 - lightness);
    double hue = 0;
    // The hue is counted in sixths of a turn from the largest channel, red at 0, green at 2, blue
    // at 4. Between blue and red the count would be negative, so 6 is added: {1, 0, 0.5} gives
    // -0.5 + 6 = 5.5, which is 330 degrees. In a tie either branch agrees: {1, 1, 0} is 1 both
    // ways.
    if (largest == red)
        hue = (green - blue) / range + (green < blue ? 6 : 0);
    else if (largest == green)
        hue = (blue - red) / range + 2;
    else
        hue = (red - green) / range + 4;
    return {normalisedHue(hue * 60), saturation, lightness};
}

Triple hwbToSrgb(double hue, double whiteness, double blackness)
{
    // When the two leave no room for the pure colour, their proportion decides the grey: 0.8 and
    // 0.4 give 0.8 / 1.2, about 0.67. Without this the factor below would turn negative and invert
    // the hue.
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    const Triple pure = hslToSrgb(hue, 1, 0.5);
    // Squeezes 0-1 into the span from whiteness to 1 - blackness: with 0.2 and 0.3, a channel of 1
    // becomes 0.7 and one of 0 becomes 0.2.
    return eachChannel(pure, [&](double v) { return v * (1 - whiteness - blackness) + whiteness; });
}

Triple srgbToHwb(const Triple &rgb)
{
    const double hue = srgbToHsl(rgb)[0];
    return {hue, std::min({rgb[0], rgb[1], rgb[2]}), 1 - std::max({rgb[0], rgb[1], rgb[2]})};
}

Triple oklabToLinearSrgb(const Triple &oklab)
{
    return xyzToLinearSrgb(oklabToXyz(oklab));
}

Triple oklchToLinearSrgb(const Triple &oklch)
{
    return oklabToLinearSrgb(fromPolar(oklch));
}

int toByte(double encoded)
{
    // Written as a negation so that NaN gives 0 as well, instead of reaching the cast to int.
    if (!(encoded > 0))
        return 0;
    // The arithmetic of a conversion leaves a channel that should be exactly a half a hair
    // either side of it, and the three channels of a grey land on different sides: within that
    // noise of a half, a channel is taken as the half itself and rounded up like the others.
    constexpr double noise = 1e-9;
    const double scaled = std::min(encoded, 1.0) * 255;
    const double whole = std::floor(scaled);
    // 0.5 scales to 127.5 and gives 128, and so does a result a hair under 127.5, which the plain
    // rounding below would take to 127. The fraction is near a half here, so the whole part is at
    // most 254 and adding 1 stays within 255.
    if (std::abs(scaled - whole - 0.5) < noise)
        return static_cast<int>(whole) + 1;
    return static_cast<int>(std::floor(scaled + 0.5));
}

bool inSrgbGamut(const Triple &linear)
{
    // The bounds are exact, with no tolerance, and NaN fails them.
    return std::ranges::all_of(linear, [](double v) { return v >= 0 && v <= 1; });
}

Triple gamutMapped(const Triple &linear)
{
    // With no OKLab given, the colour's own is worked out from its linear light.
    return gamutMapped(linear, linearSrgbToOklab(linear));
}

Triple gamutMapped(const Triple &linear, const Triple &origin)
{
    // The lightness is tested before the gamut, so a colour at either end becomes plain white or
    // black whatever its chroma. The negated test below also sends a NaN lightness to black.
    if (origin[0] >= 1)
        return {1, 1, 1};
    if (!(origin[0] > 0))
        return {0, 0, 0};
    if (inSrgbGamut(linear))
        return linear;

    constexpr double justNoticeable = 0.02;
    // Serves twice: as the width of chroma at which the search stops, and as how close to the just
    // noticeable difference counts as having reached it.
    constexpr double epsilon = 0.0001;

    Triple clipped = clippedLinear(linear);
    // A colour barely outside the gamut ends here without a search.
    if (distanceOk(clipped, origin) < justNoticeable)
        return clipped;

    // A binary search for the largest chroma whose clipped colour is within a just noticeable
    // difference, at the same OKLCh lightness and hue.
    Triple current = toPolar(origin);
    // The search keeps a range of chroma from grey up to the colour's own and halves it each time.
    // A chroma of 0.3 takes at most 12 rounds to come under 0.0001.
    double lowest = 0;
    double highest = current[1];
    // True while the lower end is known to need no clipping. Until then a probe inside the gamut
    // can raise it without measuring a distance; once a clipped probe has been accepted, every
    // later one is clipped and measured.
    bool lowestInGamut = true;
    while (highest - lowest > epsilon) {
        current[1] = (lowest + highest) / 2;
        const Triple currentLinear = oklchToLinearSrgb(current);
        if (lowestInGamut && inSrgbGamut(currentLinear)) {
            lowest = current[1];
            continue;
        }
        clipped = clippedLinear(currentLinear);
        // Measured against the probe with its reduced chroma, not against the original colour, so
        // it tells only what the clipping changed.
        const double distance = distanceOk(clipped, fromPolar(current));
        if (distance >= justNoticeable) {
            highest = current[1];
            continue;
        }
        // Just under the limit is as much chroma as the clipping allows, so the search can stop
        // early.
        if (justNoticeable - distance < epsilon)
            break;
        lowestInGamut = false;
        lowest = current[1];
    }
    // Probes that raise the lower end inside the gamut leave this alone, so it is the latest
    // clipped probe, or the first clipping if no probe was clipped.
    return clipped;
}

namespace {

Rgb screenColourOfMapped(const Triple &mapped)
{
    // The mapping works in linear light, so the curve comes after it and the rounding last.
    const Triple encoded = linearToSrgb(mapped);
    return {toByte(encoded[0]), toByte(encoded[1]), toByte(encoded[2])};
}

} // namespace

Rgb screenColour(const Triple &linear)
{
    return screenColourOfMapped(gamutMapped(linear));
}

Rgb screenColourOfOklab(const Triple &oklab)
{
    // The given OKLab goes along with its linear light, so that the lightness tests see the exact
    // value and not one that has been through two matrices and back.
    return screenColourOfMapped(gamutMapped(oklabToLinearSrgb(oklab), oklab));
}

Rgb screenColourOfSrgb(const Triple &encoded)
{
    const auto inRange = [](double v) { return v >= 0 && v <= 1; };
    // Going through linear light and back could move a channel off its code, so one such as 128 /
    // 255 is rounded as it stands. A single channel out of range sends the whole colour through
    // the mapping.
    if (std::ranges::all_of(encoded, inRange))
        return {toByte(encoded[0]), toByte(encoded[1]), toByte(encoded[2])};
    return screenColour(srgbToLinear(encoded));
}

} // namespace Colour::Spaces
