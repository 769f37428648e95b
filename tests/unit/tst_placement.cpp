/*
 * Checks the arithmetic that places a window against a screen, another window or the pointer, with
 * numbers alone and no window shown. Each test is a pair: the _data slot fills a table, and Qt
 * Test then calls the slot of the same name once a row to make one Placement call and compare the
 * position. Rectangles are left, top, width and height. The placed sizes and gaps are fixed in the
 * test slots, so the expected numbers hold for those alone.
 */
#include "core/placement.h"

#include <QTest>

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void centredOn_data();
    void centredOn();
    void keptWithin_data();
    void keptWithin();
    void besidePointer_data();
    void besidePointer();
    void besideWindow_data();
    void besideWindow();
};

void PlacementTest::centredOn_data()
{
    // QFETCH finds a column by this name and type, but a row's values go in by position: a column
    // added here needs a value at the same place in each row.
    QTest::addColumn<int>("outerLeft");
    QTest::addColumn<int>("outerTop");
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("outerHeight");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // The window placed is always 244 x 208.
    QTest::newRow("screen 1024x768") << 0 << 0 << 1024 << 768 << 390 << 280;
    QTest::newRow("odd remainder truncates") << 0 << 0 << 1025 << 769 << 390 << 280;
    // Half of 200 - 244 is -22 and half of 100 - 208 is -54; a negative position becomes 0 on each
    // axis.
    QTest::newRow("screen smaller than the window") << 0 << 0 << 200 << 100 << 0 << 0;
    QTest::newRow("over a main window of the same size") << 300 << 250 << 244 << 208 << 300 << 250;
    QTest::newRow("main window off the left edge") << -50 << 250 << 244 << 208 << 0 << 250;
    QTest::newRow("main window above the top edge") << 300 << -30 << 244 << 208 << 300 << 0;
    QTest::newRow("main window off both edges") << -5 << -6 << 244 << 208 << 0 << 0;
    // The outer corner is added to the centring: 1920 + (1280 - 244) / 2 is 2438.
    QTest::newRow("second screen to the right") << 1920 << 0 << 1280 << 1024 << 2438 << 408;
}

void PlacementTest::centredOn()
{
    QFETCH(int, outerLeft);
    QFETCH(int, outerTop);
    QFETCH(int, outerWidth);
    QFETCH(int, outerHeight);
    QFETCH(int, left);
    QFETCH(int, top);

    const Placement::Position position =
        Placement::centredOn({outerLeft, outerTop, outerWidth, outerHeight}, 244, 208);
    QCOMPARE(position.left, left);
    QCOMPARE(position.top, top);
}

void PlacementTest::keptWithin_data()
{
    QTest::addColumn<int>("windowLeft");
    QTest::addColumn<int>("windowTop");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // The screen is 1024 x 768 at 1024,0, right of another; the window is always 244 x 208.
    QTest::newRow("already within") << 1100 << 100 << 1100 << 100;
    // The furthest position is 1024 + 1024 - 244 = 1804 and 768 - 208 = 560; reaching it still
    // counts as within.
    QTest::newRow("touching the far corner") << 1804 << 560 << 1804 << 560;
    QTest::newRow("partly off the left edge") << 1000 << 280 << 1024 << 280;
    QTest::newRow("off the right and bottom") << 1900 << 700 << 1804 << 560;
    QTest::newRow("wholly off, beyond the left screen") << 100 << -300 << 1024 << 0;
}

void PlacementTest::keptWithin()
{
    QFETCH(int, windowLeft);
    QFETCH(int, windowTop);
    QFETCH(int, left);
    QFETCH(int, top);

    const Placement::Position position =
        Placement::keptWithin({1024, 0, 1024, 768}, {windowLeft, windowTop, 244, 208});
    // The inner parentheses are needed: the preprocessor would otherwise split the braces at their
    // comma and hand QCOMPARE three arguments.
    QCOMPARE(position, (Placement::Position{left, top}));
}

void PlacementTest::besidePointer_data()
{
    QTest::addColumn<int>("monitorLeft");
    QTest::addColumn<int>("monitorTop");
    QTest::addColumn<int>("monitorWidth");
    QTest::addColumn<int>("monitorHeight");
    QTest::addColumn<int>("pointerX");
    QTest::addColumn<int>("pointerY");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // The loupe is always 120 x 140, 24 pixels from the pointer. Two monitors of 1024 x 768 are
    // side by side (0,0 and 1024,0), or one above the other (0,0 and 0,768).
    QTest::newRow("room below and right") << 1024 << 0 << 1024 << 768 << 1500 << 300 << 1524 << 324;
    QTest::newRow("the monitor's top-left corner")
        << 1024 << 0 << 1024 << 768 << 1024 << 0 << 1048 << 24;
    // 1904 + 24 + 120 is 2048, the monitor's right edge itself, which still fits. From 1905 the
    // loupe goes to the other side, at 1905 - 24 - 120 = 1761.
    QTest::newRow("just fits at the right edge")
        << 1024 << 0 << 1024 << 768 << 1904 << 300 << 1928 << 324;
    QTest::newRow("a pixel further flips left")
        << 1024 << 0 << 1024 << 768 << 1905 << 300 << 1761 << 324;
    QTest::newRow("near the bottom flips up")
        << 1024 << 0 << 1024 << 768 << 1500 << 700 << 1524 << 536;
    QTest::newRow("the monitor's bottom-right corner")
        << 1024 << 0 << 1024 << 768 << 2047 << 767 << 1903 << 603;
    // Only the given monitor counts: 1000 + 24 + 120 = 1144 lies on its neighbour, but passes
    // 1024, so the loupe flips.
    QTest::newRow("left monitor's right edge, by the other")
        << 0 << 0 << 1024 << 768 << 1000 << 300 << 856 << 324;
    QTest::newRow("right monitor's left edge")
        << 1024 << 0 << 1024 << 768 << 1025 << 300 << 1049 << 324;
    QTest::newRow("upper monitor's bottom edge, above the other")
        << 0 << 0 << 1024 << 768 << 500 << 760 << 524 << 596;
    QTest::newRow("lower monitor's top edge")
        << 0 << 768 << 1024 << 768 << 500 << 770 << 524 << 794;
    QTest::newRow("flipped to touch the monitor's left edge")
        << 0 << 0 << 200 << 768 << 144 << 300 << 0 << 324;
    // Neither 100 + 24 + 120 = 244 nor 100 - 24 - 120 = -44 is inside 0 to 200. The unflipped
    // place is then pulled back to 200 - 120 = 80; the flipped one would have given 0.
    QTest::newRow("no room either side: kept within")
        << 0 << 0 << 200 << 150 << 100 << 75 << 80 << 10;
}

void PlacementTest::besidePointer()
{
    QFETCH(int, monitorLeft);
    QFETCH(int, monitorTop);
    QFETCH(int, monitorWidth);
    QFETCH(int, monitorHeight);
    QFETCH(int, pointerX);
    QFETCH(int, pointerY);
    QFETCH(int, left);
    QFETCH(int, top);

    const Placement::Position position = Placement::besidePointer(
        {monitorLeft, monitorTop, monitorWidth, monitorHeight}, {pointerX, pointerY}, 120, 140, 24);
    QCOMPARE(position, (Placement::Position{left, top}));
}

void PlacementTest::besideWindow_data()
{
    QTest::addColumn<int>("windowLeft");
    QTest::addColumn<int>("windowTop");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // Beside a main window of 244 x 209 on a monitor of 1024 x 768 at 1024,0: the contrast
    // window is as large, 8 pixels away.
    QTest::newRow("room on the right") << 1100 << 300 << 1352 << 300;
    // 1552 + 244 + 8 is 1804, and another 244 ends at 2048. One pixel on, the left side is taken:
    // 1553 - 8 - 244 = 1301.
    QTest::newRow("just fits on the right") << 1552 << 300 << 1804 << 300;
    QTest::newRow("a pixel further: on the left") << 1553 << 300 << 1301 << 300;
    // The top follows the main window's and never flips; it is only limited, to 768 - 209 = 559.
    QTest::newRow("off the bottom: kept within") << 1100 << 700 << 1352 << 559;
}

void PlacementTest::besideWindow()
{
    QFETCH(int, windowLeft);
    QFETCH(int, windowTop);
    QFETCH(int, left);
    QFETCH(int, top);

    const Placement::Position position = Placement::besideWindow(
        {1024, 0, 1024, 768}, {windowLeft, windowTop, 244, 209}, 244, 209, 8);
    QCOMPARE(position, (Placement::Position{left, top}));
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_placement.moc"
