/*
 * Checks the two forms a colour is turned into: six hexadecimal digits with red first, and a
 * number with red in its lowest byte. The same channels thus come out in opposite orders, and each
 * table has a row with three different channels that would expose a swap.
 */
#include "colour/colour.h"

#include <QTest>

class ColourTest : public QObject
{
    Q_OBJECT

private slots:
    void webCode_data();
    void webCode();
    void colourValue_data();
    void colourValue();
};

void ColourTest::webCode_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("code");

    QTest::newRow("black") << 0 << 0 << 0 << "000000";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF";
    QTest::newRow("green 128") << 0 << 128 << 0 << "008000";
    // Without padding, 10, 11 and 12 would give "ABC", not "0A0B0C".
    QTest::newRow("single digits padded") << 10 << 11 << 12 << "0A0B0C";
    QTest::newRow("channel order") << 0x12 << 0x34 << 0x56 << "123456";
    QTest::newRow("upper case") << 0xAB << 0xCD << 0xEF << "ABCDEF";
}

void ColourTest::webCode()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(Colour::webCode({red, green, blue})), code);
}

void ColourTest::colourValue_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("value");

    QTest::newRow("black") << 0 << 0 << 0 << 0x000000u;
    QTest::newRow("red in the low byte") << 255 << 0 << 0 << 0x0000FFu;
    QTest::newRow("green in the middle") << 0 << 128 << 0 << 0x008000u;
    QTest::newRow("blue in the third byte") << 0 << 0 << 255 << 0xFF0000u;
    QTest::newRow("mixed") << 0x12 << 0x34 << 0x56 << 0x563412u;
    // Only the low 8 bits count: 0x1FF becomes FF, 0x100 becomes 00 and 0x2AB becomes AB.
    // Unmasked, red's ninth bit would spill into green.
    QTest::newRow("each channel truncated to 8 bits") << 0x1FF << 0x100 << 0x2AB << 0xAB00FFu;
}

void ColourTest::colourValue()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(uint, value);
    QCOMPARE(Colour::colourValue({red, green, blue}), value);
}

QTEST_APPLESS_MAIN(ColourTest)
#include "tst_colour.moc"
