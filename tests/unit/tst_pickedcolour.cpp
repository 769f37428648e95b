/*
 * Checks the steps that turn raw screen data into an 8-bit RGB colour: readPixel() puts bytes
 * together into a pixel value, fromPixel() takes the channels out of it by masks, and
 * fromUnitChannels() scales channels given from 0 to 1. Each is tested alone, with a table of rows
 * for each test. The colours are compared as six-digit web codes, so one string covers the three
 * channels and their order.
 */
#include "colour/pickedcolour.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Colour::Rgb)

namespace {

QByteArray codeOf(const Colour::Rgb &colour)
{
    return QByteArray::fromStdString(Colour::webCode(colour));
}

} // namespace

class PickedColourTest : public QObject
{
    Q_OBJECT

private slots:
    void fromUnitChannels_data();
    void fromUnitChannels();
    void fromPixel_data();
    void fromPixel();
    void readPixel_data();
    void readPixel();
};

void PickedColourTest::fromUnitChannels_data()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << QByteArray("000000");
    QTest::newRow("white") << 1.0 << 1.0 << 1.0 << QByteArray("FFFFFF");
    QTest::newRow("channel order") << 1.0 << 0.0 << 0.2 << QByteArray("FF0033");
    QTest::newRow("exact steps") << 51 / 255.0 << 128 / 255.0 << 254 / 255.0
                                 << QByteArray("3380FE");
    // 0.5 is 127.5 steps: halves go up.
    QTest::newRow("half rounds up") << 0.5 << 0.5 / 255 << 1.5 / 255 << QByteArray("800102");
    QTest::newRow("just below half rounds down")
        << 0.4999 << 0.4999 / 255 << 1.4999 / 255 << QByteArray("7F0001");
    // This is 128/255 held as a float and widened to double. Times 255 it is slightly over 128,
    // and must still give 80 in hex.
    QTest::newRow("rounding error of a float")
        << 0.50196081399917603 << 0.0 << 0.0 << QByteArray("800000");
    // The limit has to be applied before the conversion to an integer, as converting a value out
    // of its range is undefined in C++.
    QTest::newRow("below the range") << -0.1 << -1e300 << -infinity << QByteArray("000000");
    QTest::newRow("above the range") << 1.0001 << 255.0 << infinity << QByteArray("FFFFFF");
    // NaN fails every ordered comparison and can slip through a plain range check. It has to
    // become 0 without touching the other channels.
    QTest::newRow("not a number") << nan << 1.0 << nan << QByteArray("00FF00");
}

void PickedColourTest::fromUnitChannels()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(QByteArray, code);
    QCOMPARE(codeOf(Colour::fromUnitChannels(red, green, blue)), code);
}

void PickedColourTest::fromPixel_data()
{
    QTest::addColumn<uint>("pixel");
    QTest::addColumn<uint>("redMask");
    QTest::addColumn<uint>("greenMask");
    QTest::addColumn<uint>("blueMask");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("argb32") << 0xFF123456u << 0xFF0000u << 0xFF00u << 0xFFu << QByteArray("123456");
    // Bits outside the three masks are ignored, so the alpha byte has no effect, whether FF as
    // above or 00.
    QTest::newRow("argb32 without alpha")
        << 0x00ABCDEFu << 0xFF0000u << 0xFF00u << 0xFFu << QByteArray("ABCDEF");
    QTest::newRow("bgr order") << 0x563412u << 0xFFu << 0xFF00u << 0xFF0000u
                               << QByteArray("123456");
    // 16-bit 5-6-5: full channels reach 255, half way rounds to the nearest step.
    QTest::newRow("rgb565 white") << 0xFFFFu << 0xF800u << 0x07E0u << 0x001Fu
                                  << QByteArray("FFFFFF");
    // Each channel is scaled by its own maximum: 16/31 of 255 is 131.6, so 84 in hex; 1/63 gives
    // 4.05, so 04; 30/31 gives 246.8, so F7. Shifting the bits up would give 80 for the red
    // instead.
    QTest::newRow("rgb565 steps") << ((16u << 11) | (1u << 5) | 30u) << 0xF800u << 0x07E0u
                                  << 0x001Fu << QByteArray("8404F7");
    // 30-bit deep colour: ten bits a channel.
    QTest::newRow("rgb101010") << ((1023u << 20) | (512u << 10) | 0u) << 0x3FF00000u << 0xFFC00u
                               << 0x3FFu << QByteArray("FF8000");
}

void PickedColourTest::fromPixel()
{
    QFETCH(uint, pixel);
    QFETCH(uint, redMask);
    QFETCH(uint, greenMask);
    QFETCH(uint, blueMask);
    QFETCH(QByteArray, code);
    QCOMPARE(codeOf(Colour::fromPixel(pixel, {redMask, greenMask, blueMask})), code);
}

void PickedColourTest::readPixel_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("mostSignificantFirst");
    QTest::addColumn<uint>("pixel");

    // Both byte orders spell the same pixel, so the result follows the flag and not the byte order
    // of the machine running the test.
    QTest::newRow("32 bits, least significant first")
        << QByteArray("\x56\x34\x12\xFF", 4) << false << 0xFF123456u;
    QTest::newRow("32 bits, most significant first")
        << QByteArray("\xFF\x12\x34\x56", 4) << true << 0xFF123456u;
    // With three bytes the top eight bits of the result must be zero.
    QTest::newRow("24 bits") << QByteArray("\x56\x34\x12", 3) << false << 0x123456u;
    QTest::newRow("16 bits") << QByteArray("\x34\x12", 2) << false << 0x1234u;
    QTest::newRow("16 bits, most significant first")
        << QByteArray("\x12\x34", 2) << true << 0x1234u;
}

void PickedColourTest::readPixel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mostSignificantFirst);
    QFETCH(uint, pixel);
    // Viewed as unsigned, since a byte such as FF is negative where char is signed and would spoil
    // the higher bits when widened.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    QCOMPARE(Colour::readPixel(data, int(bytes.size()), mostSignificantFirst), pixel);
}

QTEST_APPLESS_MAIN(PickedColourTest)
#include "tst_pickedcolour.moc"
