/*
 * Feeds CSS colour texts to Colour::readCssColour and checks either the sRGB bytes that come back
 * or the reason and detail of the refusal. Every check goes through readWhole, which also turns
 * text left over after a colour into a refusal, and accepted colours are compared as six
 * upper-case hex digits made by hexOf. Hand-written rows pin one rule of the syntax or arithmetic
 * apiece, a sweep over greys checks the RGB spaces of color(), and two tab-separated fixtures
 * compare the reader with outside answers. The tests share no state, so their order does not
 * matter.
 */
#include "colour/csscolour.h"

#include <QFile>
#include <QTest>

namespace {

// The view borrows the array's bytes without copying, so the array must outlive it. The length
// comes from size(), not from a terminating zero.
std::string_view bytesOf(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// The whole text read as one CSS colour: what readCssColour leaves must be nothing.
Colour::ColourReading readWhole(const QByteArray &text)
{
    // readCssColour moves the front of this view past what it has read, so it must be a named
    // variable that can be looked at afterwards.
    std::string_view rest = bytesOf(text);
    Colour::ColourReading reading = Colour::readCssColour(rest);
    // Leftover text counts only once a colour was read; a refusal keeps its own reason. "rgb (1 2
    // 3)" is thus reported as the unknown name "rgb", not as text after a colour. The leftover is
    // copied into a string because callers may pass a temporary QByteArray that is gone when they
    // look at the refusal.
    if (reading.colour && !rest.empty())
        return {std::nullopt, {Colour::Refusal::Reason::TextAfterColour, std::string(rest)}};
    return reading;
}

QByteArray hexOf(const Colour::Rgb &rgb)
{
    // The shifts bind tighter than the ors, so red, green and blue land in bits 16-23, 8-15 and
    // 0-7. The number drops leading zeros, hence the padding: 1, 2, 3 gives "10203", then
    // "010203". Upper case matches the way the tables and the colour fixture spell their answers.
    return QByteArray::number(rgb.red << 16 | rgb.green << 8 | rgb.blue, 16)
        .rightJustified(6, '0')
        .toUpper();
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the test of the same name, which then runs once per row. Renaming one of a pair
// without the other cuts the test off from its rows.
class CssColourTest : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void readsAsColorjsDoes();
    void readsAsTheWebPlatformTestsDo();
    void neutralsStayNeutral_data();
    void neutralsStayNeutral();
};

void CssColourTest::accepted_data()
{
    // Column names and types must agree with the QFETCH lines of accepted(), which look them up by
    // name at run time.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("rgb");

    // Hex, with alpha only when it is opaque.
    QTest::newRow("#rgb") << QByteArray("#f80") << QByteArray("FF8800");
    // In the short form each digit is doubled: F, 8, 0, F become FF, 88, 00, FF, and the last pair
    // is a full alpha.
    QTest::newRow("#rgba opaque") << QByteArray("#F80F") << QByteArray("FF8800");
    QTest::newRow("#rrggbb") << QByteArray("#FF8000") << QByteArray("FF8000");
    QTest::newRow("#rrggbbaa opaque") << QByteArray("#ff8000Ff") << QByteArray("FF8000");

    // rgb(): commas or spaces, numbers or percentages, rounding half up, clamping, none.
    QTest::newRow("rgb legacy") << QByteArray("rgb(255,128,0)") << QByteArray("FF8000");
    // 50% of 255 is 127.5, which rounds up to 128, or 80 in hex. Many of the rows below rest on
    // this same half.
    QTest::newRow("rgb legacy percentages")
        << QByteArray("rgb(100%, 50%, 0%)") << QByteArray("FF8000");
    QTest::newRow("rgba legacy alpha 1") << QByteArray("rgba(1, 2, 3, 1)") << QByteArray("010203");
    QTest::newRow("rgba legacy alpha 100%")
        << QByteArray("rgba(1, 2, 3, 100%)") << QByteArray("010203");
    QTest::newRow("rgba without alpha") << QByteArray("rgba(1 2 3)") << QByteArray("010203");
    QTest::newRow("rgb modern alpha") << QByteArray("rgb(1 2 3 / 1)") << QByteArray("010203");
    QTest::newRow("alpha 1.0e0 without spaces")
        << QByteArray("rgb(1 2 3/1.0e0)") << QByteArray("010203");
    // An alpha above 1 is clamped to 1: the colour is opaque.
    QTest::newRow("legacy alpha above 1")
        << QByteArray("rgba(0, 51, 255, 37)") << QByteArray("0033FF");
    QTest::newRow("alpha percentage above 100%")
        << QByteArray("lab(0 0 0 / 300%)") << QByteArray("000000");
    QTest::newRow("color() alpha above 1")
        << QByteArray("color(srgb 1 0.5 0 / 110%)") << QByteArray("FF8000");
    QTest::newRow("rgb mixes numbers and percentages")
        << QByteArray("rgb(255 50% 0)") << QByteArray("FF8000");
    QTest::newRow("rgb none is zero") << QByteArray("rgb(none 128 none)") << QByteArray("008000");
    // The three channels sit on either side of the rounding edge: 127.5 gives 128 (80), 127.49
    // gives 127 (7F) and 0.5 gives 1 (01).
    QTest::newRow("rgb decimals round half up")
        << QByteArray("rgb(127.5 127.49 0.5)") << QByteArray("807F01");
    // 300 and 120% stop at 255, and -20 stops at 0.
    QTest::newRow("rgb clamps") << QByteArray("rgb(300 -20 120%)") << QByteArray("FF00FF");
    // +.5e1 is 5 and 1E1 is 10 (0A); a number may start with a sign or a point, and the exponent
    // letter may be in either case.
    QTest::newRow("rgb exponent and signs")
        << QByteArray("rgb(+.5e1 1E1 -0)") << QByteArray("050A00");
    // These exponents lie beyond the range of a double, so reading the number must end in a huge
    // or a zero value, not in a failure: the first clamps to 255, the other two come to 0.
    QTest::newRow("rgb huge exponent clamps")
        << QByteArray("rgb(1e999 -1e999 1e-999)") << QByteArray("FF0000");
    // The percent sign ends its token, so the next number needs no space before it. The values are
    // 25.5, 51 and 76.5, rounded to 26 (1A), 51 (33) and 77 (4D).
    QTest::newRow("rgb tokens without spaces")
        << QByteArray("rgb(10%20%30%)") << QByteArray("1A334D");
    QTest::newRow("rgb white space inside")
        << QByteArray("rgb(\n1\t2\r\n3 )") << QByteArray("010203");
    QTest::newRow("letters in any case") << QByteArray("RgB(NONE 2 3 / 1)") << QByteArray("000203");

    // hsl() and hwb(): hues in every unit.
    QTest::newRow("hsl legacy") << QByteArray("hsl(30, 100%, 50%)") << QByteArray("FF8000");
    QTest::newRow("hsla legacy alpha")
        << QByteArray("hsla(30, 100%, 50%, 1)") << QByteArray("FF8000");
    QTest::newRow("hsl modern numbers") << QByteArray("hsl(30 100 50)") << QByteArray("FF8000");
    QTest::newRow("hsl deg") << QByteArray("hsl(120deg 100% 25%)") << QByteArray("008000");
    // Half a turn in radians, so the hue is 180 degrees, cyan, near enough for the rounding to
    // hide the missing digits of pi.
    QTest::newRow("hsl rad") << QByteArray("hsl(3.14159265rad 100% 50%)") << QByteArray("00FFFF");
    // A turn has 400 grads, so this hue comes round to 0, red.
    QTest::newRow("hsl grad") << QByteArray("hsl(400grad 100% 50%)") << QByteArray("FF0000");
    QTest::newRow("hsl turn") << QByteArray("hsl(0.5TURN 100% 50%)") << QByteArray("00FFFF");
    // Hues wrap instead of clamping: -120 is the same as 240, blue, and the 480 of the next row is
    // the same as 120, green.
    QTest::newRow("hsl negative hue") << QByteArray("hsl(-120 100% 50%)") << QByteArray("0000FF");
    QTest::newRow("hsl hue past a turn") << QByteArray("hsl(480 100% 50%)") << QByteArray("00FF00");
    // Lightness clamps to 0, which is black whatever the saturation.
    QTest::newRow("hsl clamps") << QByteArray("hsl(0 150% -10%)") << QByteArray("000000");
    QTest::newRow("hsl none hue") << QByteArray("hsl(none 100% 50%)") << QByteArray("FF0000");
    QTest::newRow("hwb") << QByteArray("hwb(30 0% 0%)") << QByteArray("FF8000");
    // When the two add up to more than 100%, the grey is whiteness over their sum: 60 / 120 is
    // 0.5, so 127.5 rounds to 128 (80). The hue no longer counts.
    QTest::newRow("hwb whiteness and blackness beyond 100% is grey")
        << QByteArray("hwb(90 60% 60%)") << QByteArray("808080");

    // Lab, LCH, OKLab, OKLCh: percentages of each one's reference range, lightness clamped.
    QTest::newRow("lab white") << QByteArray("lab(100 0 0)") << QByteArray("FFFFFF");
    // Lightness 50 gives a luminance of ((50 + 16) / 116) cubed, about 0.184, which sRGB encodes
    // as about 0.466: 119 of 255, or 77 in hex.
    QTest::newRow("lab percentages") << QByteArray("lab(50% 0% 0%)") << QByteArray("777777");
    QTest::newRow("lab lightness clamps") << QByteArray("lab(150 0 0)") << QByteArray("FFFFFF");
    QTest::newRow("lch grey") << QByteArray("lch(50 0 123)") << QByteArray("777777");
    QTest::newRow("oklab black") << QByteArray("oklab(0 0 0)") << QByteArray("000000");
    QTest::newRow("oklch percent lightness")
        << QByteArray("oklch(100% 0 0)") << QByteArray("FFFFFF");
    // OKLab's own lightness decides: 1 or more is white however far out of gamut the chroma.
    QTest::newRow("oklch lightness 100% is white")
        << QByteArray("oklch(100% 0.5 30)") << QByteArray("FFFFFF");
    QTest::newRow("oklch lightness 1 far out of gamut")
        << QByteArray("oklch(1 5 100)") << QByteArray("FFFFFF");
    QTest::newRow("oklab lightness 1 near white")
        << QByteArray("oklab(1 -0.01 0.01)") << QByteArray("FFFFFF");
    QTest::newRow("oklch below black") << QByteArray("oklch(-1 0.2 30)") << QByteArray("000000");
    // Chroma below zero counts as 0, not as the opposite hue. What remains is lightness 0.5, whose
    // cube 0.125 is the linear light; encoded it is about 0.389, so 99 of 255, or 63 in hex.
    QTest::newRow("oklch negative chroma is grey")
        << QByteArray("oklch(0.5 -0.2 30)") << QByteArray("636363");
    // Out of gamut: the chroma is reduced, not the channels clipped (clipping gives 00FF00).
    QTest::newRow("oklch far out of gamut")
        << QByteArray("oklch(0.7 0.4 150)") << QByteArray("00C248");

    // color() in each predefined space.
    QTest::newRow("color srgb") << QByteArray("color(srgb 1 0.5 0)") << QByteArray("FF8000");
    QTest::newRow("color srgb percentages")
        << QByteArray("color(SRGB 100% 50% 0%)") << QByteArray("FF8000");
    // 0.21586 is the linear light of 128/255, so encoding it must give 80 again.
    QTest::newRow("color srgb-linear")
        << QByteArray("color(srgb-linear 1 0.21586 0)") << QByteArray("FF8000");
    QTest::newRow("color xyz white")
        << QByteArray("color(xyz 0.95046 1 1.08906)") << QByteArray("FFFFFF");
    QTest::newRow("color xyz-d65 white")
        << QByteArray("color(xyz-d65 0.95046 1 1.08906)") << QByteArray("FFFFFF");
    // This is the white of D50, not of D65 as in the rows above, so it reads as FFFFFF only if the
    // reader adapts one white to the other.
    QTest::newRow("color xyz-d50 white")
        << QByteArray("color(xyz-d50 0.96422 1 0.82521)") << QByteArray("FFFFFF");
    QTest::newRow("color display-p3 grey")
        << QByteArray("color(display-p3 0.6 0.6 0.6)") << QByteArray("999999");
    QTest::newRow("color a98-rgb black")
        << QByteArray("color(a98-rgb 0 0 0)") << QByteArray("000000");
    QTest::newRow("color prophoto-rgb white")
        << QByteArray("color(prophoto-rgb 1 1 1)") << QByteArray("FFFFFF");
    QTest::newRow("color rec2020 white")
        << QByteArray("color(rec2020 1 1 1 / 100%)") << QByteArray("FFFFFF");
    // rec2020 is display-referred: a pure 2.4 power, not the camera curve of BT.2020.
    QTest::newRow("color rec2020 dark grey")
        << QByteArray("color(rec2020 10% 10% 10%)") << QByteArray("0D0D0D");
    QTest::newRow("color rec2020 orange")
        << QByteArray("color(rec2020 100% 50% 20%)") << QByteArray("FF855F");

    // Names.
    QTest::newRow("name") << QByteArray("RebeccaPurple") << QByteArray("663399");

    // Math functions, in any colour: each with an answer that shows it worked.
    QTest::newRow("calc") << QByteArray("rgb(calc(10 * 2 + 5) 0 0)") << QByteArray("190000");
    // 3 * 3 - 2 is 7: the brackets go first, then product and quotient, then the difference.
    QTest::newRow("calc brackets and order")
        << QByteArray("rgb(calc((1 + 2) * 3 - 8 / 4) 0 0)") << QByteArray("070000");
    // Percentages are subtracted as percentages and then scaled: 40% of 255 is 102, or 66 in hex.
    QTest::newRow("calc of percentages")
        << QByteArray("rgb(calc(50% - 10%) 0 0)") << QByteArray("660000");
    // clamp takes its lower bound, value and upper bound in that order, so 300 held between 10 and
    // 20 gives 20 (14).
    QTest::newRow("min max clamp")
        << QByteArray("rgb(min(5, 3, 9) max(1, 7) clamp(10, 300, 20))") << QByteArray("030714");
    // 21 goes up to 30 (1E), 29 down to 20 (14), and 34, with no strategy named, to the nearest
    // multiple, 30.
    QTest::newRow("round strategies")
        << QByteArray("rgb(round(up, 21, 10) round(down, 29, 10) round(34, 10))")
        << QByteArray("1E141E");
    // A half goes up, so 15 becomes 20 (14). Towards zero, -15 becomes -10, which the channel
    // clamps to 0. Without a step the step is 1, so 2.5 becomes 3.
    QTest::newRow("round half and to-zero")
        << QByteArray("rgb(round(15, 10) round(to-zero, -15, 10) round(2.5))")
        << QByteArray("140003");
    // mod takes the sign of the divisor, so -7 by 10 is 3; rem takes the sign of the dividend, so
    // 17 by 10 is 7.
    QTest::newRow("mod and rem take the sign apart")
        << QByteArray("rgb(mod(-7, 10) rem(17, 10) abs(-9))") << QByteArray("030709");
    QTest::newRow("sign, pow, sqrt")
        << QByteArray("rgb(calc(sign(-3) + 2) pow(2, 4) sqrt(64))") << QByteArray("011008");
    QTest::newRow("hypot, log, exp")
        << QByteArray("rgb(hypot(3, 4) log(8, 2) round(exp(2)))") << QByteArray("050307");
    QTest::newRow("trigonometry in radians and degrees")
        << QByteArray("rgb(calc(sin(90deg) * 10) calc(cos(pi) * -10) calc(tan(45deg) * 10))")
        << QByteArray("0A0A0A");
    // Only atan2(1, 1) adds anything, 45 degrees; the other three are 0. A hue of 45 puts green at
    // 45 / 60 of full, 191.25, which rounds to 191 (BF).
    QTest::newRow("inverse trigonometry gives angles")
        << QByteArray("hsl(calc(atan2(1, 1) + acos(1) + asin(0) + atan(0)) 100% 50%)")
        << QByteArray("FFBF00");
    // e * 10 is 27.18, hence 27 (1B); the infinities pass through calc() and are clamped at the
    // channel like other values out of range.
    QTest::newRow("e and infinity clamp")
        << QByteArray("rgb(calc(e * 10) calc(infinity) calc(-infinity))") << QByteArray("1BFF00");
    QTest::newRow("NaN is 0") << QByteArray("rgb(calc(NaN) 0 0)") << QByteArray("000000");
    // 90 degrees from the quarter turn, 90 from the 100 grads and nothing from the radian make
    // 180, cyan.
    QTest::newRow("angle units in calc")
        << QByteArray("hsl(calc(0.25turn + 100grad - 1rad * 0) 100% 50%)") << QByteArray("00FFFF");
    // The legacy names take the relative form as the others do.
    QTest::newRow("rgba from") << QByteArray("rgba(from red r g b)") << QByteArray("FF0000");
    QTest::newRow("hsla from") << QByteArray("hsla(from red h s l)") << QByteArray("FF0000");
}

void CssColourTest::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, rgb);
    const auto reading = readWhole(text);
    // A failed check returns from the slot, so the optional is not dereferenced on the next line
    // when it is empty.
    QVERIFY2(reading.colour, reading.refusal.detail.c_str());
    QCOMPARE(hexOf(*reading.colour), rgb);
}

void CssColourTest::refused_data()
{
    using Reason = Colour::Refusal::Reason;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Colour::Refusal>("refusal");

    // The detail is empty unless a row gives one. refused() compares it too, so a row with only a
    // reason also demands that the reader adds no detail.
    const auto why = [](Reason reason, std::string detail = {}) {
        return Colour::Refusal{reason, std::move(detail)};
    };
    QTest::newRow("#rgba") << QByteArray("#f808") << why(Reason::Translucent);
    QTest::newRow("#rrggbbaa") << QByteArray("#ff800080") << why(Reason::Translucent);
    QTest::newRow("rgb slash alpha") << QByteArray("rgb(1 2 3 / 0.5)") << why(Reason::Translucent);
    QTest::newRow("rgba legacy alpha")
        << QByteArray("rgba(1, 2, 3, 99%)") << why(Reason::Translucent);
    QTest::newRow("alpha none") << QByteArray("hsl(1 2 3 / none)") << why(Reason::Translucent);
    QTest::newRow("alpha zero") << QByteArray("oklch(0.5 0.1 30 / 0)") << why(Reason::Translucent);
    // In eight bits this alpha would round to 255 (0.999 * 255 is 254.7), yet it is refused:
    // opacity is judged before such rounding.
    QTest::newRow("alpha just under 1")
        << QByteArray("color(srgb 1 1 1 / 0.999)") << why(Reason::Translucent);
    QTest::newRow("alpha as an angle")
        << QByteArray("rgb(1 2 3 / 1deg)") << why(Reason::AlphaAngle);
    QTest::newRow("transparent") << QByteArray("Transparent") << why(Reason::Transparent);
    QTest::newRow("currentcolor") << QByteArray("currentColor") << why(Reason::CurrentColor);
    // Digits belong to the name, so this is not "coral" with a 2 left over.
    QTest::newRow("unknown name") << QByteArray("coral2") << why(Reason::UnknownName, "coral2");
    QTest::newRow("unknown function")
        << QByteArray("device-cmyk(0 0 0 1)") << why(Reason::UnknownFunction, "device-cmyk");
    QTest::newRow("unknown colour space")
        << QByteArray("color(cmyk 1 0 0)") << why(Reason::UnknownSpace, "cmyk");
    QTest::newRow("color() without a space") << QByteArray("color(1 0 0)") << why(Reason::NoSpace);
    QTest::newRow("color() space glued to a number")
        << QByteArray("color(srgb1 0 0)") << why(Reason::UnknownSpace, "srgb1");
    QTest::newRow("two values") << QByteArray("rgb(1 2)") << why(Reason::ThreeValues, "rgb");
    QTest::newRow("four values") << QByteArray("lab(1 2 3 4)") << why(Reason::ThreeValues, "lab");
    // With commas a fourth value is the alpha, so five are too many; without commas, as in the
    // lab() row above, a fourth value is already a miscount of the three.
    QTest::newRow("five values") << QByteArray("rgb(1, 2, 3, 4, 5)")
                                 << why(Reason::TooManyValues, "rgb");
    QTest::newRow("no values") << QByteArray("hwb()") << why(Reason::ThreeValues, "hwb");
    QTest::newRow("color() two values")
        << QByteArray("color(xyz 1 2)") << why(Reason::ThreeValues, "color");
    QTest::newRow("mixed separators")
        << QByteArray("rgb(1, 2 3)") << why(Reason::MixedSeparators, "rgb");
    QTest::newRow("trailing comma") << QByteArray("rgb(1, 2, 3,)") << why(Reason::NumberExpected);
    QTest::newRow("slash with commas")
        << QByteArray("rgb(1, 2, 3 / 1)") << why(Reason::SlashWithCommas, "rgb");
    QTest::newRow("after the alpha")
        << QByteArray("rgb(1 2 3 / 1 1)") << why(Reason::AfterAlpha, "rgb");
    QTest::newRow("legacy numbers and percentages mixed")
        << QByteArray("rgb(1, 2%, 3)") << why(Reason::BadValue, "rgb");
    QTest::newRow("legacy none") << QByteArray("rgb(none, 2, 3)") << why(Reason::BadValue, "rgb");
    // The function name comes back in lower case in the detail, however the text spells it.
    QTest::newRow("legacy hsl without percent")
        << QByteArray("HSL(30, 100, 50)") << why(Reason::BadValue, "hsl");
    QTest::newRow("hwb with commas")
        << QByteArray("hwb(30, 0%, 0%)") << why(Reason::CommasNotTaken, "hwb");
    QTest::newRow("lab with commas")
        << QByteArray("lab(50, 0, 0)") << why(Reason::CommasNotTaken, "lab");
    QTest::newRow("hue as a percentage")
        << QByteArray("lch(50 10 50%)") << why(Reason::BadValue, "lch");
    QTest::newRow("angle for a channel")
        << QByteArray("rgb(1deg 2 3)") << why(Reason::BadValue, "rgb");
    QTest::newRow("unknown unit") << QByteArray("rgb(1zz 2 3)") << why(Reason::UnknownUnit, "zz");
    // An e counts as an exponent only when digits follow it; here it is left as the unit of the
    // number 1.
    QTest::newRow("e without digits is a unit")
        << QByteArray("rgb(1e 2 3)") << why(Reason::UnknownUnit, "e");
    QTest::newRow("word for a number")
        << QByteArray("rgb(red 2 3)") << why(Reason::NotANumber, "red");
    QTest::newRow("unclosed") << QByteArray("rgb(1 2 3") << why(Reason::NumberExpected);
    // A function's bracket must follow its name directly, so "rgb" is looked up here as a colour
    // name.
    QTest::newRow("space before bracket")
        << QByteArray("rgb (1 2 3)") << why(Reason::UnknownName, "rgb");
    QTest::newRow("hash alone") << QByteArray("#") << why(Reason::HexDigits);
    QTest::newRow("five hex digits") << QByteArray("#ff800") << why(Reason::HexDigits);
    QTest::newRow("not hex") << QByteArray("#ff800g") << why(Reason::HexDigits);
    QTest::newRow("number alone") << QByteArray("12") << why(Reason::NotCss);

    // What only a page resolves.
    QTest::newRow("custom property") << QByteArray("rgb(from var(--brand) r g calc(b + 20))")
                                     << why(Reason::CustomProperty, "var");
    QTest::newRow("custom property for a number")
        << QByteArray("rgb(calc(var(--r)) 0 0)") << why(Reason::CustomProperty, "var");
    QTest::newRow("length") << QByteArray("rgb(calc(1px) 0 0)") << why(Reason::Length, "px");
    // The sign depends on the font size, which the text does not give. The first of the two length
    // units is the one reported.
    QTest::newRow("font-relative length in a mix's percentage")
        << QByteArray("color-mix(in srgb, red calc(50% + (sign(100em - 1px) * 10%)), blue)")
        << why(Reason::Length, "em");
    QTest::newRow("currentcolor as an origin")
        << QByteArray("rgb(from currentColor r g b)") << why(Reason::CurrentColor);
    QTest::newRow("currentcolor in a mix")
        << QByteArray("color-mix(in srgb, currentcolor, red)") << why(Reason::CurrentColor);
    QTest::newRow("light-dark") << QByteArray("light-dark(red, blue)") << why(Reason::ColourScheme);

    // color-mix() and the relative form, wrongly written.
    QTest::newRow("mix translucent by its percentages")
        << QByteArray("color-mix(in srgb, red 30%, blue 40%)") << why(Reason::Translucent);
    // On its own "transparent" has a reason of its own, but in a mix it is an ordinary ingredient,
    // and it is the result, at alpha 0.5, that is refused.
    QTest::newRow("mix of transparent")
        << QByteArray("color-mix(in srgb, transparent, red)") << why(Reason::Translucent);
    QTest::newRow("mix percentage above 100%")
        << QByteArray("color-mix(in srgb, red 101%, blue)") << why(Reason::MixPercentage);
    QTest::newRow("mix percentage below 0")
        << QByteArray("color-mix(in srgb, red -1%, blue)") << why(Reason::MixPercentage);
    QTest::newRow("mix weight as a number")
        << QByteArray("color-mix(in srgb, red 10, blue)") << why(Reason::BadMix);
    // A hue way has meaning only in spaces with a hue, and srgb has none.
    QTest::newRow("mix hue way in a rectangular space")
        << QByteArray("color-mix(in srgb longer hue, red, blue)") << why(Reason::BadMix);
    QTest::newRow("mix hue way no longer in use")
        << QByteArray("color-mix(in hsl specified hue, red, blue)") << why(Reason::BadMix);
    QTest::newRow("mix unknown space")
        << QByteArray("color-mix(in cmyk, red, blue)") << why(Reason::UnknownSpace, "cmyk");
    QTest::newRow("mix without comma after space")
        << QByteArray("color-mix(in srgb red, blue)") << why(Reason::BadMix);
    QTest::newRow("mix two percentages for a colour")
        << QByteArray("color-mix(in srgb, red 10% 20%, blue)") << why(Reason::BadMix);
    QTest::newRow("mix of nothing") << QByteArray("color-mix()") << why(Reason::BadMix);
    QTest::newRow("mix trailing comma")
        << QByteArray("color-mix(in srgb, red, blue,)") << why(Reason::BadMix);
    QTest::newRow("mix unclosed") << QByteArray("color-mix(in srgb, red, blue")
                                  << why(Reason::BadMix);
    QTest::newRow("relative without channels")
        << QByteArray("rgb(from red)") << why(Reason::ThreeValues, "rgb");
    QTest::newRow("relative with commas")
        << QByteArray("rgb(from red r, g, b)") << why(Reason::CommasNotTaken, "rgb");
    QTest::newRow("calc of a number and a percentage")
        << QByteArray("rgb(calc(10 + 10%) 0 0)") << why(Reason::BadCalc, "calc");
    // "+10" reads as a signed number, so two values stand side by side with no operator between
    // them. The detail names the function they stand in, min.
    QTest::newRow("calc sign without spaces")
        << QByteArray("rgb(min(10 +10) 0 0)") << why(Reason::BadCalc, "min");
    QTest::newRow("math function unknown")
        << QByteArray("rgb(foo(1) 0 0)") << why(Reason::UnknownFunction, "foo");
    QTest::newRow("math function wrongly fed")
        << QByteArray("rgb(pow(1%, 2) 0 0)") << why(Reason::BadCalc, "pow");
    // Twenty relative colours, each the origin of the next one out. The brackets balance and each
    // level is well formed, so depth is the one thing to refuse.
    QTest::newRow("nested too deep") << QByteArray(QByteArray("rgb(from ").repeated(20) + "red" +
                                                   QByteArray(" r g b)").repeated(20))
                                     << why(Reason::TooDeep);
}

void CssColourTest::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(Colour::Refusal, refusal);
    const auto reading = readWhole(text);
    // value_or lets the failure message be built without dereferencing an empty optional; when the
    // check fails there is a colour, and its hex is shown.
    QVERIFY2(!reading.colour, hexOf(reading.colour.value_or(Colour::Rgb{})).constData());
    QCOMPARE(reading.refusal.reason, refusal.reason);
    // Compared as QByteArray so that a mismatch prints both texts.
    QCOMPARE(QByteArray::fromStdString(reading.refusal.detail),
             QByteArray::fromStdString(refusal.detail));
}

// A grey in each RGB space of color() is a grey on the screen: the matrices bring the white of
// each space to sRGB's, and what is a half in one channel of a grey is a half in all three.
void CssColourTest::neutralsStayNeutral_data()
{
    QTest::addColumn<QByteArray>("space");
    QTest::addColumn<QByteArray>("half");

    // The halves follow from each space's own curve. srgb and display-p3 share one: 127.5 rounds
    // up to 128 (80), and since it lies right on the edge, the slightest loss in the display-p3
    // matrices would show as 7F. In srgb-linear, 0.5 is light, encoded as 0.7354, so 188 (BC). For
    // rec2020 it is 1.055 * 0.5 - 0.055 = 0.4725, so 120 (78).
    QTest::newRow("srgb") << QByteArray("srgb") << QByteArray("808080");
    QTest::newRow("srgb-linear") << QByteArray("srgb-linear") << QByteArray("BCBCBC");
    QTest::newRow("display-p3") << QByteArray("display-p3") << QByteArray("808080");
    QTest::newRow("a98-rgb") << QByteArray("a98-rgb") << QByteArray("818181");
    QTest::newRow("prophoto-rgb") << QByteArray("prophoto-rgb") << QByteArray("929292");
    QTest::newRow("rec2020") << QByteArray("rec2020") << QByteArray("787878");
}

void CssColourTest::neutralsStayNeutral()
{
    QFETCH(QByteArray, space);
    QFETCH(QByteArray, half);
    const auto readGrey = [&](const QByteArray &level) {
        return readWhole("color(" + space + ' ' + level + ' ' + level + ' ' + level + ')');
    };
    const auto atHalf = readGrey("0.5");
    QVERIFY(atHalf.colour);
    QCOMPARE(hexOf(*atHalf.colour), half);
    // Counting in whole steps keeps the levels free of accumulated error and takes in both ends, 0
    // and 1. The sweep asks only that the channels agree, whatever their value; a matrix row
    // slightly off shows up at levels near a rounding edge.
    for (int step = 0; step <= 1000; ++step) {
        // The default six significant digits write each of these levels exactly, from "0" and
        // "0.001" to "1".
        const QByteArray level = QByteArray::number(step / 1000.0);
        const auto reading = readGrey(level);
        QVERIFY(reading.colour);
        const Colour::Rgb grey = *reading.colour;
        if (grey.red != grey.green || grey.green != grey.blue)
            QFAIL(qPrintable(space + ' ' + level + " reads as " + hexOf(grey)));
    }
}

// Every line of the fixture: CSS colour text, then the colour colorjs.io shows for it.
void CssColourTest::readsAsColorjsDoes()
{
    // FIXTURES_DIR must be a string literal, as it is joined to the file name at compile time.
    QFile fixture(QStringLiteral(FIXTURES_DIR "/css-colours.tsv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    int lines = 0;
    while (!fixture.atEnd()) {
        // trimmed() takes off the line end, and would take a trailing tab with it. A blank line or
        // one without an answer therefore yields a single field and fails the count below: this
        // fixture has no room for comments or gaps.
        const QList<QByteArray> fields = fixture.readLine().trimmed().split('\t');
        QCOMPARE(fields.size(), 2);
        const auto reading = readWhole(fields[0]);
        QVERIFY2(reading.colour, fields[0].constData());
        // An exact match, with no tolerance: the second field must be six upper-case hex digits
        // without a hash.
        if (hexOf(*reading.colour) != fields[1])
            QFAIL((fields[0] + " reads as " + hexOf(*reading.colour) + ", not " + fields[1])
                      .constData());
        ++lines;
    }
    // An empty or cut-off fixture would otherwise pass, the loop having found nothing to complain
    // about.
    QVERIFY(lines > 2000);
}

// Every line of the Web Platform Tests' fixture: CSS Color 5's text, then what the tests compute
// for it as CSS (read with the colours above) or "invalid". A translucent answer is refused; an
// opaque one is the same code within one step in a channel, the tests' own tolerance.
void CssColourTest::readsAsTheWebPlatformTestsDo()
{
    QFile fixture(QStringLiteral(FIXTURES_DIR "/wpt-css-color-5.tsv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    int lines = 0;
    while (!fixture.atEnd()) {
        const QByteArray line = fixture.readLine().trimmed();
        // A hash at the start marks a comment, so a line whose colour text begins with a hex
        // colour would be skipped as well.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QCOMPARE(fields.size(), 2);
        const auto reading = readWhole(fields[0]);
        if (fields[1] == "invalid") {
            // Refused as no colour at all, not as a colour that is translucent.
            if (reading.colour || reading.refusal.reason == Colour::Refusal::Reason::Translucent)
                QFAIL((fields[0] + " is not refused as invalid").constData());
        } else if (const auto expected = readWhole(fields[1]); !expected.colour) {
            // The fixture's own answer may fail to read only because it is translucent. Any other
            // refusal means the answer itself was not understood, and the test stops instead of
            // comparing two failures.
            QCOMPARE(expected.refusal.reason, Colour::Refusal::Reason::Translucent);
            if (reading.colour || reading.refusal.reason != expected.refusal.reason)
                QFAIL((fields[0] + " is not refused as translucent").constData());
        } else {
            QVERIFY2(reading.colour, (fields[0] + " is refused").constData());
            // Taking the channels as int keeps a difference below zero signed. 127 against 128
            // passes; 126 against 128 does not.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
            const Colour::Rgb got = *reading.colour;
            const Colour::Rgb want = *expected.colour;
            if (!near(got.red, want.red) || !near(got.green, want.green) ||
                !near(got.blue, want.blue))
                QFAIL((fields[0] + " reads as " + hexOf(got) + ", not " + hexOf(want)).constData());
        }
        // Comments and blank lines do not get this far, so the minimum below counts compared
        // colours only.
        ++lines;
    }
    QVERIFY(lines > 900);
}

// Makes a main() without an application object, since the tests use only files and byte arrays and
// need no event loop. The moc file is included after it because the Q_OBJECT class is declared in
// a source file, not in a header.
QTEST_APPLESS_MAIN(CssColourTest)
#include "tst_csscolour.moc"
