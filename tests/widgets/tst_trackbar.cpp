/*
 * Checks when a slider reports a change: a write from code notifies only if the value really
 * moves, while a key press notifies even at the end of the range. Each test builds its own slider
 * and counts signals with a spy.
 */
#include "controls/trackbar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class TrackBarTest : public QObject
{
    Q_OBJECT

private slots:
    void programWritesNotifyOnlyOnRealChange();
    void everyUserStepNotifies_data();
    void everyUserStepNotifies();
};

void TrackBarTest::programWritesNotifyOnlyOnRealChange()
{
    TrackBar slider;
    slider.setRange(0, 255);
    QSignalSpy changed(&slider, &TrackBar::changed);

    slider.setValue(0);
    QCOMPARE(changed.count(), 0);
    slider.setValue(12);
    QCOMPARE(changed.count(), 1);
    slider.setValue(12);
    // 999 is clamped to 255, which is the second real change; the repeated 12 before it adds none.
    slider.setValue(999);
    QCOMPARE(slider.value(), 255);
    QCOMPARE(changed.count(), 2);
}

void TrackBarTest::everyUserStepNotifies_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");

    QTest::newRow("right") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("left") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("page up by two") << 10 << int(Qt::Key_PageUp) << 12;
    QTest::newRow("page down by two") << 10 << int(Qt::Key_PageDown) << 8;
    QTest::newRow("home") << 10 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 10 << int(Qt::Key_End) << 255;
    // In the last two rows the key can't move the slider, yet one notification is still expected.
    QTest::newRow("left at the start") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("end at the end") << 255 << int(Qt::Key_End) << 255;
}

void TrackBarTest::everyUserStepNotifies()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);

    TrackBar slider;
    slider.setRange(0, 255);
    slider.setPageStep(2);
    slider.setValue(start);
    // Created after the starting value is set, so the spy counts only what the key press causes.
    QSignalSpy changed(&slider, &TrackBar::changed);

    QTest::keyClick(&slider, Qt::Key(key));
    QCOMPARE(slider.value(), after);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TrackBarTest)
#include "tst_trackbar.moc"
