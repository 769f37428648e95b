/*
 * Checks the table of named colours and the colour arithmetic beside it: finding a value by name,
 * finding the nearest name for a value, converting RGB to Lab, and the CIEDE2000 difference
 * between two Lab colours. Most tests are tables, where a _data() method supplies rows to the test
 * of the same name. Two tests instead walk the whole table that namedColours() returns, checking
 * its order and that each value leads back to a name. The numeric tests allow a tolerance that
 * fits the decimals of their expected figures.
 */
#include "colour/colourdifference.h"
#include "colour/namedcolours.h"

#include <QTest>

#include <algorithm>
#include <string>

class NamedColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void namedColour_data();
    void namedColour();
    void alphabeticalFromAliceblueToYellowgreen();
    void everyNameIsItsOwnNearest();
    void nearestNamedColour_data();
    void nearestNamedColour();
    void toLab_data();
    void toLab();
    void ciede2000_data();
    void ciede2000();
};

void NamedColoursTest::namedColour_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("first") << QByteArray("aliceblue") << true << 0xF0 << 0xF8 << 0xFF;
    QTest::newRow("last") << QByteArray("yellowgreen") << true << 0x9A << 0xCD << 0x32;
    QTest::newRow("longest") << QByteArray("lightgoldenrodyellow") << true << 0xFA << 0xFA << 0xD2;
    QTest::newRow("coral upper case") << QByteArray("CORAL") << true << 0xFF << 0x7F << 0x50;
    QTest::newRow("rebeccapurple") << QByteArray("rebeccapurple") << true << 0x66 << 0x33 << 0x99;
    QTest::newRow("camel case") << QByteArray("RebeccaPurple") << true << 0x66 << 0x33 << 0x99;
    // Both spellings are names in their own right with one value. The reverse search has to settle
    // on one of them, which nearestNamedColour_data() fixes as gray.
    QTest::newRow("gray") << QByteArray("gray") << true << 0x80 << 0x80 << 0x80;
    QTest::newRow("grey") << QByteArray("grey") << true << 0x80 << 0x80 << 0x80;
    QTest::newRow("darkslategray") << QByteArray("darkslategray") << true << 0x2F << 0x4F << 0x4F;
    QTest::newRow("DarkSlateGrey") << QByteArray("DarkSlateGrey") << true << 0x2F << 0x4F << 0x4F;
    QTest::newRow("aqua") << QByteArray("aqua") << true << 0x00 << 0xFF << 0xFF;
    QTest::newRow("cyan") << QByteArray("cyan") << true << 0x00 << 0xFF << 0xFF;
    QTest::newRow("fuchsia") << QByteArray("fuchsia") << true << 0xFF << 0x00 << 0xFF;
    QTest::newRow("magenta") << QByteArray("Magenta") << true << 0xFF << 0x00 << 0xFF;
    // The plain name green is the half-bright 008000; full green, 00FF00, is called lime.
    QTest::newRow("green is not lime") << QByteArray("green") << true << 0x00 << 0x80 << 0x00;
    QTest::newRow("lime") << QByteArray("lime") << true << 0x00 << 0xFF << 0x00;
    // A CSS keyword without a fixed opaque value is not found. The zeros in the rows with false
    // are fillers that namedColour() does not compare.
    QTest::newRow("transparent") << QByteArray("transparent") << false << 0 << 0 << 0;
    QTest::newRow("currentcolor") << QByteArray("currentcolor") << false << 0 << 0 << 0;
    QTest::newRow("unknown") << QByteArray("coral2") << false << 0 << 0 << 0;
    // The whole name has to match. A search by alphabetical place alone would stop at coral for
    // cora.
    QTest::newRow("prefix of a name") << QByteArray("cora") << false << 0 << 0 << 0;
    // One letter more than the longest name, which has 20, so the length has to be handled as well
    // as the letters.
    QTest::newRow("longer than any") << QByteArray("lightgoldenrodyellows") << false << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
    // Blanks are not trimmed here; a caller that accepts them has to strip them first.
    QTest::newRow("blank around") << QByteArray(" red") << false << 0 << 0 << 0;
    QTest::newRow("X11 spelling with a space") << QByteArray("alice blue") << false << 0 << 0 << 0;
}

void NamedColoursTest::namedColour()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, known);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // Pointer and length are passed together, so the name is taken by its size and not by a
    // closing zero.
    const auto rgb = Colour::namedColour({name.constData(), static_cast<std::size_t>(name.size())});
    // QCOMPARE leaves the test on a mismatch, so the value below is dereferenced only once it is
    // known to be there.
    QCOMPARE(rgb.has_value(), known);
    if (known)
        QCOMPARE(*rgb, (Colour::Rgb{red, green, blue}));
}

void NamedColoursTest::alphabeticalFromAliceblueToYellowgreen()
{
    const auto colours = Colour::namedColours();
    QCOMPARE(colours.front().name, "aliceblue");
    QCOMPARE(colours.back().name, "yellowgreen");
    // Plain comparison of the names, without regard to a locale. The order also decides which of
    // two names with one value comes first: aqua before cyan, fuchsia before magenta, gray before
    // grey.
    QVERIFY(std::ranges::is_sorted(colours, {}, &Colour::NamedColour::name));
}

// Each named value is found again exactly, under the first of its names.
void NamedColoursTest::everyNameIsItsOwnNearest()
{
    const auto colours = Colour::namedColours();
    for (const auto &colour : colours) {
        // The expected name is found by a plain search from the front. For cyan, 00FFFF, it stops
        // at aqua, so aqua is the name expected back and not cyan.
        const auto firstWithValue =
            std::ranges::find(colours, colour.rgb, &Colour::NamedColour::rgb);
        const auto nearest = Colour::nearestNamedColour(colour.rgb);
        QVERIFY2(nearest.exact, std::string(colour.name).c_str());
        QCOMPARE(nearest.name, firstWithValue->name);
    }
}

void NamedColoursTest::nearestNamedColour_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");

    QTest::newRow("coral") << 0xFF << 0x7F << 0x50 << "coral" << true;
    QTest::newRow("rebeccapurple") << 0x66 << 0x33 << 0x99 << "rebeccapurple" << true;
    QTest::newRow("white") << 0xFF << 0xFF << 0xFF << "white" << true;
    QTest::newRow("black") << 0x00 << 0x00 << 0x00 << "black" << true;
    // Two names are equally near, at distance zero, and the earlier in the table wins.
    QTest::newRow("808080 is gray before grey") << 0x80 << 0x80 << 0x80 << "gray" << true;
    QTest::newRow("A9A9A9 is darkgray") << 0xA9 << 0xA9 << 0xA9 << "darkgray" << true;
    QTest::newRow("00FFFF is aqua before cyan") << 0x00 << 0xFF << 0xFF << "aqua" << true;
    QTest::newRow("FF00FF is fuchsia") << 0xFF << 0x00 << 0xFF << "fuchsia" << true;
    QTest::newRow("C0C0C0 is silver") << 0xC0 << 0xC0 << 0xC0 << "silver" << true;
    QTest::newRow("7F7F7F near gray") << 0x7F << 0x7F << 0x7F << "gray" << false;
    // One step of blue away from coral, FF7F50: the name stays, but exact must be false. A caller
    // can thus tell a true name from an approximate one.
    QTest::newRow("one off coral") << 0xFF << 0x7F << 0x51 << "coral" << false;
    // darkorange is FF8C00, 12 steps of green away, so a nearest name can be visibly off.
    QTest::newRow("FF8000 near darkorange") << 0xFF << 0x80 << 0x00 << "darkorange" << false;
    QTest::newRow("010101 near black") << 0x01 << 0x01 << 0x01 << "black" << false;
    QTest::newRow("FEFEFE near white") << 0xFE << 0xFE << 0xFE << "white" << false;
}

void NamedColoursTest::nearestNamedColour()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, name);
    QFETCH(bool, exact);

    const auto nearest = Colour::nearestNamedColour({red, green, blue});
    // The name comes as characters with a size, so the size is handed on instead of relying on a
    // closing zero.
    QCOMPARE(QString::fromLatin1(nearest.name.data(), qsizetype(nearest.name.size())), name);
    QCOMPARE(nearest.exact, exact);
}

void NamedColoursTest::toLab_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");

    QTest::newRow("black") << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
    // White has to come out with a and b at zero, which holds only if the white point fits the RGB
    // matrix. The greys test the same along the axis.
    QTest::newRow("white") << 255 << 255 << 255 << 100.0 << 0.0 << 0.0;
    QTest::newRow("grey 128") << 128 << 128 << 128 << 53.585 << 0.0 << 0.0;
    // 1/255 is about 0.0039, below the sRGB bend at 0.04045, so it is divided by 12.92 to about
    // 0.000304. Lab is linear there too, and 903.3 times that gives 0.274.
    QTest::newRow("dark grey, linear part of the curve") << 1 << 1 << 1 << 0.274 << 0.0 << 0.0;
    QTest::newRow("red") << 255 << 0 << 0 << 53.241 << 80.092 << 67.203;
    QTest::newRow("green") << 0 << 255 << 0 << 87.735 << -86.183 << 83.179;
    QTest::newRow("blue") << 0 << 0 << 255 << 32.297 << 79.188 << -107.860;
}

void NamedColoursTest::toLab()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(double, lightness);
    QFETCH(double, a);
    QFETCH(double, b);

    const Colour::Lab lab = Colour::toLab({red, green, blue});
    // The expected figures have three decimals, so this leaves room for their rounding and for
    // slightly different matrix constants.
    constexpr double tolerance = 0.002;
    QVERIFY2(std::abs(lab.lightness - lightness) < tolerance, QByteArray::number(lab.lightness));
    QVERIFY2(std::abs(lab.a - a) < tolerance, QByteArray::number(lab.a));
    QVERIFY2(std::abs(lab.b - b) < tolerance, QByteArray::number(lab.b));
}

// Pairs from the test data published with Sharma, Wu and Dalal (2005), numbered as there.
void NamedColoursTest::ciede2000_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("difference");

    QTest::newRow("1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("4") << 50.0 << -1.3802 << -84.2814 << 50.0 << 0.0 << -82.7485 << 1.0000;
    // The first colour has no chroma, so its hue is undefined and must not affect the result.
    QTest::newRow("7 neutral") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    // Swapping the two colours must not change the difference.
    QTest::newRow("8 the same swapped") << 50.0 << -1.0 << 2.0 << 50.0 << 0.0 << 0.0 << 2.3669;
    // The hues lie just under 180 degrees apart here and just over in row 11, though b2 differs by
    // only 0.0002. The shorter way round the circle changes direction between them, and the result
    // moves from 7.1792 to 7.2195.
    QTest::newRow("9 hue across 180")
        << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0009 << 7.1792;
    QTest::newRow("11 hue across 180")
        << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
    // The hues are near 90 and 270 degrees. Here they are just under 180 apart, with a mean near
    // 180; in row 15 they are just over, and the mean flips to near 0. Averaging without the wrap
    // would miss row 15.
    QTest::newRow("13 mean hue wraps")
        << 50.0 << -0.001 << 2.49 << 50.0 << 0.0009 << -2.49 << 4.8045;
    QTest::newRow("15 mean hue wraps")
        << 50.0 << -0.001 << 2.49 << 50.0 << 0.0011 << -2.49 << 4.7461;
    QTest::newRow("17 large") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("19 large") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387
                        << 1.2644;
    QTest::newRow("30") << 36.4612 << 47.858 << 18.3852 << 36.2715 << 50.5065 << 21.2231 << 1.4146;
    QTest::newRow("33 dark") << 6.7747 << -0.2908 << -2.4247 << 5.8714 << -0.0985 << -2.2286
                             << 0.6377;
    QTest::newRow("34 near black")
        << 2.0776 << 0.0795 << -1.135 << 0.9033 << -0.0636 << -0.5514 << 0.9082;
}

void NamedColoursTest::ciede2000()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, difference);

    const double actual = Colour::ciede2000({l1, a1, b1}, {l2, a2, b2});
    // Half a unit of the fourth decimal, the last one the expected values have.
    QVERIFY2(std::abs(actual - difference) < 0.00005, QByteArray::number(actual, 'f', 6));
}

QTEST_APPLESS_MAIN(NamedColoursTest)
#include "tst_namedcolours.moc"
