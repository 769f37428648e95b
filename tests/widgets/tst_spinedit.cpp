/*
 * Drives a numeric field with key presses, mouse clicks and focus changes, and checks its text,
 * value and change signals. The rule running through the tests is that typing may leave any number
 * in the field, while stepping, leaving the field and setValue bring it into 0 to 255. init builds
 * a fresh window with the field and a second edit that can take the focus, and cleanup deletes it
 * after each data row. typeOver is the common way to put a starting text in.
 */
#include "controls/spinedit.h"
#include "shell/startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

class SpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsTextAsTyped_data();
    void keepsTextAsTyped();
    void typingFilter_data();
    void typingFilter();
    void acceptsTheLocalesDecimalSeparator();
    void enterIsRefused();
    void writesNotifyOnlyOnRealChange();
    void stepsStopAtTheLimits_data();
    void stepsStopAtTheLimits();
    void arrowButtonsStep();
    void pageKeysDoNotStep();
    void leavingClampsAnOutOfRangeValue_data();
    void leavingClampsAnOutOfRangeValue();
    void heldArrowRepeatTiming();

private:
    void typeOver(const QString &text);

    // Both edits are children of m_window, so deleting the window frees them; init sets all three
    // pointers anew.
    SpinEdit *m_field = nullptr;
    QLineEdit *m_other = nullptr;
    QWidget *m_window = nullptr;
};

void SpinEditTest::init()
{
    m_window = new QWidget;
    m_field = new SpinEdit(m_window);
    m_field->setMinValue(0);
    m_field->setMaxValue(255);
    m_field->setValue(0);
    m_field->setGeometry(0, 0, 45, 22);
    m_other = new QLineEdit(m_window);
    m_other->setGeometry(0, 30, 45, 22);
    m_window->show();
    // Focus only takes effect in an active window, and the test of leaving the field depends on a
    // real focus change.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_field->setFocus();
}

void SpinEditTest::cleanup()
{
    delete m_window;
}

// Replaces the text as a user would, one key at a time, so each character passes the typing
// filter. Backspace clears the selection first, which also makes an empty text work.
void SpinEditTest::typeOver(const QString &text)
{
    m_field->selectAll();
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QTest::keyClicks(m_field, text);
}

void SpinEditTest::keepsTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // The value follows the text without clamping, so 300 reads as 300 although the maximum is
    // 255. Text that is no whole number, such as a lone minus, nothing at all or 1.5, reads as 0.
    // The last row needs a locale whose decimal separator is a point.
    QTest::newRow("above the range") << "300" << 300;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("decimal point") << "1.5" << 0;
}

void SpinEditTest::keepsTextAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    typeOver(typed);
    QCOMPARE(m_field->text(), typed);
    QCOMPARE(m_field->value(), value);
}

void SpinEditTest::typingFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The filter judges single characters, not the number they form: signs followed by digits stay
    // as they are, and a refused character is dropped while typing goes on.
    QTest::newRow("digits and signs") << "+-0123456789"
                                      << "+-0123456789";
    QTest::newRow("letters refused") << "1a2Z"
                                     << "12";
    QTest::newRow("space refused") << "1 2"
                                   << "12";
    QTest::newRow("other symbols refused") << "1#$%2"
                                           << "12";
}

void SpinEditTest::typingFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    typeOver(typed);
    QCOMPARE(m_field->text(), kept);
}

void SpinEditTest::acceptsTheLocalesDecimalSeparator()
{
    // The same keys give different texts: the Russian locale keeps the comma and drops the point,
    // the C locale does the reverse. The change must apply to a field that already exists.
    m_field->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    typeOver("1,5.");
    QCOMPARE(m_field->text(), "1,5");

    m_field->setLocale(QLocale::c());
    typeOver("1,5.");
    QCOMPARE(m_field->text(), "15.");
}

void SpinEditTest::writesNotifyOnlyOnRealChange()
{
    QSignalSpy changed(m_field, &SpinEdit::changed);

    m_field->setValue(0);
    QCOMPARE(changed.count(), 0);

    m_field->setValue(12);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_field->text(), "12");

    // Out-of-range writes are clamped and then compared: 12 to 255 and 255 to 0 are real changes,
    // which brings the count from 1 to 3.
    m_field->setValue(400);
    QCOMPARE(m_field->text(), "255");
    m_field->setValue(-3);
    QCOMPARE(m_field->text(), "0");
    QCOMPARE(changed.count(), 3);

    typeOver("007");
    // Forgets the signals caused by typing. The value is already 7, yet writing 7 turns the text
    // 007 into 7, and that change of text counts as one notification.
    changed.clear();
    m_field->setValue(7);
    QCOMPARE(m_field->text(), "7");
    QCOMPARE(changed.count(), 1);
}

void SpinEditTest::enterIsRefused()
{
    typeOver("12");
    QTest::keyClick(m_field, Qt::Key_Return);
    QCOMPARE(m_field->text(), "12");
    // A stock Qt spin box selects its whole text on Return; here the key must leave the inner line
    // edit without a selection.
    QVERIFY(m_field->findChild<QLineEdit *>()->selectedText().isEmpty());
}

void SpinEditTest::stepsStopAtTheLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("up") << "10" << int(Qt::Key_Up) << "11";
    QTest::newRow("down") << "10" << int(Qt::Key_Down) << "9";
    QTest::newRow("up at the top") << "255" << int(Qt::Key_Up) << "255";
    QTest::newRow("down at the bottom") << "0" << int(Qt::Key_Down) << "0";
    // A step is taken from the typed value and then clamped: 300 gives 301 or 299, and both end at
    // 255. Empty text counts as 0, so up gives 1, and a step rewrites 007 as plain 8.
    QTest::newRow("up from above the range") << "300" << int(Qt::Key_Up) << "255";
    QTest::newRow("down from above the range") << "300" << int(Qt::Key_Down) << "255";
    QTest::newRow("up from empty") << "" << int(Qt::Key_Up) << "1";
    QTest::newRow("up from leading zeros") << "007" << int(Qt::Key_Up) << "8";
}

void SpinEditTest::stepsStopAtTheLimits()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);

    typeOver(start);
    QTest::keyClick(m_field, Qt::Key(key));
    QCOMPARE(m_field->text(), after);
}

void SpinEditTest::arrowButtonsStep()
{
    // In the 45 by 22 field these are 40, 4 and 40, 18, inside the upper and lower arrow. Two
    // clicks up give 2; of the three clicks down the last finds 0 and changes nothing.
    const QPoint up(m_field->width() - 5, 4);
    const QPoint down(m_field->width() - 5, m_field->height() - 4);

    QTest::mouseClick(m_field, Qt::LeftButton, {}, up);
    QTest::mouseClick(m_field, Qt::LeftButton, {}, up);
    QCOMPARE(m_field->text(), "2");
    QTest::mouseClick(m_field, Qt::LeftButton, {}, down);
    QTest::mouseClick(m_field, Qt::LeftButton, {}, down);
    QTest::mouseClick(m_field, Qt::LeftButton, {}, down);
    QCOMPARE(m_field->text(), "0");
}

void SpinEditTest::pageKeysDoNotStep()
{
    typeOver("100");
    QTest::keyClick(m_field, Qt::Key_PageUp);
    QTest::keyClick(m_field, Qt::Key_PageDown);
    QCOMPARE(m_field->text(), "100");
}

void SpinEditTest::leavingClampsAnOutOfRangeValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("above") << "300"
                           << "255";
    // Too large for an int, yet it must end at the maximum and not at 0 as unreadable text would.
    QTest::newRow("far above") << "99999999999"
                               << "255";
    QTest::newRow("below") << "-7"
                           << "0";
    // Leaving rewrites the text only when the value is out of range, so leading zeros and an empty
    // field survive.
    QTest::newRow("in range stays as typed") << "007"
                                             << "007";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void SpinEditTest::leavingClampsAnOutOfRangeValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);

    typeOver(typed);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_field->text(), afterLeaving);
}

void SpinEditTest::heldArrowRepeatTiming()
{
    // Milliseconds before a held arrow starts repeating, then between repeats. The field is passed
    // along because a style can answer differently for each widget.
    QCOMPARE(
        m_field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, m_field),
        400);
    QCOMPARE(m_field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, m_field),
             100);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setUp(app);
    SpinEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spinedit.moc"
