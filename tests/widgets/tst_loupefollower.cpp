#include "picking/loupefollower.h"
#include "picking/screensource.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Colour::Rgb)

namespace {

// Two monitors side by side, 20 x 30 pixels each: the left one a black and white checkerboard
// (black where x + y is even), the right one red; where given, the left one's profile turns
// black into white and white into black.
class FakeScreen : public ScreenSource
{
public:
    bool leftProfile = false;
    QPoint at;

    QPoint pointer() const override { return at; }

    QRect monitorAt(const QPoint &point) const override
    {
        return point.x() < 20 ? QRect(0, 0, 20, 30) : QRect(20, 0, 20, 30);
    }

    QImage read(const QRect &area) const override
    {
        QImage pixels(area.size(), QImage::Format_RGB32);
        pixels.fill(Qt::gray);
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint point = area.topLeft() + QPoint(x, y);
                if (QRect(0, 0, 40, 30).contains(point))
                    pixels.setPixel(x, y, pixel(point));
            }
        }
        return pixels;
    }

    std::optional<Colour::Rgb> profileColour(const QPoint &point,
                                             const Colour::Rgb &colour) const override
    {
        if (!leftProfile || point.x() >= 20)
            return std::nullopt;
        return Colour::Rgb{255 - colour.red, 255 - colour.green, 255 - colour.blue};
    }

private:
    static QRgb pixel(const QPoint &point)
    {
        if (point.x() >= 20)
            return qRgb(255, 0, 0);
        return (point.x() + point.y()) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
};

QByteArray codeOf(const Colour::Rgb &colour)
{
    return QByteArray::fromStdString(Colour::webCode(colour));
}

} // namespace

class LoupeFollowerTest : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
    void sizeKeys();
    void endsOnce();
};

// Expected averages in linear light, computed apart from this program.
void LoupeFollowerTest::take_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("one pixel, black") << 1 << QPoint(4, 6) << false << QByteArray("000000");
    QTest::newRow("one pixel, white") << 1 << QPoint(5, 6) << false << QByteArray("FFFFFF");
    QTest::newRow("3 x 3, five black") << 3 << QPoint(5, 5) << false << QByteArray("B2B2B2");
    // Only the 3 x 3 pixels on the screen: five black, four white.
    QTest::newRow("5 x 5 at the screen's corner")
        << 5 << QPoint(0, 0) << false << QByteArray("B2B2B2");
    // Three columns of the left monitor; the red one beside it is another monitor.
    QTest::newRow("5 x 5 at a monitor's edge")
        << 5 << QPoint(19, 10) << false << QByteArray("C1C1C1");
    QTest::newRow("5 x 5 over the other monitor's edge")
        << 5 << QPoint(20, 10) << false << QByteArray("FF0000");
    QTest::newRow("31 x 31, the whole checkerboard")
        << 31 << QPoint(10, 15) << false << QByteArray("BCBCBC");
    // Each pixel through the profile, then averaged: five white, four black.
    QTest::newRow("through a profile") << 3 << QPoint(5, 5) << true << QByteArray("C5C5C5");
}

void LoupeFollowerTest::take()
{
    QFETCH(int, size);
    QFETCH(QPoint, pointer);
    QFETCH(bool, profile);
    QFETCH(QByteArray, code);

    FakeScreen screen;
    screen.leftProfile = profile;
    screen.at = pointer;
    LoupeFollower follower(screen);
    QSignalSpy taken(&follower, &LoupeFollower::taken);
    follower.begin(size);
    follower.takeAt(pointer);
    QTRY_COMPARE(taken.size(), 1);
    QCOMPARE(codeOf(taken.at(0).at(0).value<Colour::Rgb>()), code);
    QVERIFY(!follower.isActive());
}

void LoupeFollowerTest::sizeKeys()
{
    FakeScreen screen;
    screen.at = {5, 5};
    LoupeFollower follower(screen);
    QSignalSpy changed(&follower, &LoupeFollower::sampleSizeChanged);
    follower.begin(1);
    follower.resizeSample(-1);
    QCOMPARE(changed.size(), 0);
    follower.resizeSample(1);
    follower.resizeSample(1);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 5);
    QSignalSpy taken(&follower, &LoupeFollower::taken);
    follower.takeAt(screen.at);
    QTRY_COMPARE(taken.size(), 1);
    // 5 x 5 around 5,5: thirteen black, twelve white.
    QCOMPARE(codeOf(taken.at(0).at(0).value<Colour::Rgb>()), QByteArray("B8B8B8"));
}

// A second click or Escape before the pick has ended takes nothing and cancels nothing.
void LoupeFollowerTest::endsOnce()
{
    FakeScreen screen;
    LoupeFollower follower(screen);
    QSignalSpy taken(&follower, &LoupeFollower::taken);
    QSignalSpy cancelled(&follower, &LoupeFollower::cancelled);
    follower.takeAt({1, 1});
    follower.cancel();
    follower.begin(1);
    follower.cancel();
    follower.cancel();
    follower.takeAt({1, 1});
    QTest::qWait(100);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(taken.size(), 0);
}

QTEST_MAIN(LoupeFollowerTest)
#include "tst_loupefollower.moc"
