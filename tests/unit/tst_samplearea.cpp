/*
 * Checks two colour functions: the mean of a list of pixels taken in linear light, and the
 * stepping of a sample square's size. A function named with _data fills a table, and Qt Test runs
 * the function of the same name without that suffix once for each row. No state passes from test
 * to test and no application object is made.
 */
#include "colour/samplearea.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<Colour::Rgb>)

namespace {

QByteArray codeOf(const Colour::Rgb &colour)
{
    return QByteArray::fromStdString(Colour::webCode(colour));
}

std::vector<Colour::Rgb> repeated(std::initializer_list<std::pair<Colour::Rgb, int>> runs)
{
    std::vector<Colour::Rgb> pixels;
    for (const auto &[colour, count] : runs)
        pixels.insert(pixels.end(), std::size_t(count), colour);
    return pixels;
}

constexpr Colour::Rgb black{0, 0, 0};
constexpr Colour::Rgb white{255, 255, 255};

} // namespace

class SampleAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void average_data();
    void average();
    void onePixelIsItself();
    void steppedSize_data();
    void steppedSize();
};

// Expected values from the sRGB curve of IEC 61966-2-1, computed apart from this program.
void SampleAreaTest::average_data()
{
    QTest::addColumn<std::vector<Colour::Rgb>>("pixels");
    QTest::addColumn<QByteArray>("code");

    // Half white is 0.5 in linear light, which the sRGB curve turns into 0.735 of 255, rounded to
    // 188 or BC; a plain mean of the bytes would give about 128.
    QTest::newRow("black and white checkerboard")
        << repeated({{black, 2}, {white, 2}}) << QByteArray("BCBCBC");
    QTest::newRow("3 x 3, five black")
        << repeated({{black, 5}, {white, 4}}) << QByteArray("B2B2B2");
    QTest::newRow("3 x 3, five white")
        << repeated({{black, 4}, {white, 5}}) << QByteArray("C5C5C5");
    QTest::newRow("5 x 5 of the picking pattern's checkerboard")
        << repeated({{{0x12, 0x34, 0x56}, 13}, {{0xED, 0xCB, 0xA9}, 12}}) << QByteArray("AB9686");
    QTest::newRow("channels apart")
        << repeated({{{255, 0, 0}, 1}, {{0, 255, 0}, 1}, {{0, 0, 255}, 1}}) << QByteArray("9C9C9C");
    // 961 is 31 x 31, the pixel count of the size at which the stepping below is held.
    QTest::newRow("one colour") << repeated({{{0x12, 0x80, 0xFE}, 961}}) << QByteArray("1280FE");
    QTest::newRow("no pixels") << std::vector<Colour::Rgb>{} << QByteArray("000000");
}

void SampleAreaTest::average()
{
    QFETCH(std::vector<Colour::Rgb>, pixels);
    QFETCH(QByteArray, code);
    QCOMPARE(codeOf(Colour::averageInLinearLight(pixels)), code);
}

// A square of one pixel takes exactly that pixel, whatever the way through linear light.
void SampleAreaTest::onePixelIsItself()
{
    for (int value = 0; value < 256; ++value) {
        // Red and green each take all 256 values in the loop: 200 gives the pixel 200, 55, 100.
        const Colour::Rgb pixel{value, 255 - value, value / 2};
        QCOMPARE(codeOf(Colour::averageInLinearLight({pixel})), codeOf(pixel));
    }
}

void SampleAreaTest::steppedSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepped");

    QTest::newRow("one pixel, larger") << 1 << 1 << 3;
    QTest::newRow("past the gap after 11") << 11 << 1 << 15;
    // Steps count places in the row of sizes, not pixels: 15 goes down to 11 and then to 9.
    QTest::newRow("two smaller") << 15 << -2 << 9;
    QTest::newRow("held at the largest") << 31 << 1 << 31;
    QTest::newRow("held at one pixel") << 1 << -1 << 1;
    QTest::newRow("even size taken as the one below") << 4 << 0 << 3;
    QTest::newRow("below every size") << 0 << 0 << 1;
    // The size is brought into range before the step: 100 counts as 31, and one step down from
    // there is 21.
    QTest::newRow("above every size") << 100 << -1 << 21;
}

void SampleAreaTest::steppedSize()
{
    QFETCH(int, size);
    QFETCH(int, steps);
    QFETCH(int, stepped);
    QCOMPARE(Colour::steppedSampleSize(size, steps), stepped);
    QVERIFY(Colour::isSampleSize(stepped));
}

QTEST_APPLESS_MAIN(SampleAreaTest)
#include "tst_samplearea.moc"
