/*
 * Drives the main window with simulated keys, mouse and clipboard, and checks that the three
 * channel fields, their sliders, the hex code and the swatch agree. Each test, and each row of a
 * data table, gets a new window, so none depends on the colour another left. Fixed cases pin down
 * exact results, including how odd input is rewritten; a long random run then checks the general
 * rules after every action. The program's own start-up code runs before the first window is made.
 */
#include "Unit1.h"
#include "colour/colour.h"
#include "controls/spinedit.h"
#include "controls/trackbar.h"
#include "shell/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowSettings();
    void initialState();
    void firstFieldHasFocusWithTextSelected();
    void keysBeforeTheWindowsActivation();
    void accessibleNames();

    void channelEdits_data();
    void channelEdits();
    void draggingGreenTo128();
    void swatchShowsTheColour();
    void clicksSelectAllText();
    void copyingTheCodeGivesSixCharacters();

    void randomUserActionsKeepEverythingInStep();

private:
    SpinEdit *field(int channel) const;
    TrackBar *slider(int channel) const;
    QLineEdit *code() const;
    QWidget *swatch() const;
    void typeOver(SpinEdit *field, const QString &text);
    void pasteOver(SpinEdit *field, const QString &text);

    std::unique_ptr<TForm1> m_form;
};

// QtTest calls this before each test and each data row. Waiting for activation matters because the
// tests rely on keyboard focus.
void MainWindowTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void MainWindowTest::cleanup()
{
    m_form.reset();
}

// Channels count from 1, as the object names do: 1 is red, 2 green, 3 blue. The slider lookup uses
// the same numbers.
SpinEdit *MainWindowTest::field(int channel) const
{
    return m_form->findChild<SpinEdit *>(QStringLiteral("SpinEdit%1").arg(channel));
}

TrackBar *MainWindowTest::slider(int channel) const
{
    return m_form->findChild<TrackBar *>(QStringLiteral("TrackBar%1").arg(channel));
}

QLineEdit *MainWindowTest::code() const
{
    return m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
}

QWidget *MainWindowTest::swatch() const
{
    return m_form->findChild<QWidget *>(QStringLiteral("Panel1"));
}

// Replaces the field's text key by key, so the window also sees the values in between: "300"
// passes through 3 and 30. Empty text would send no keys at all and leave the old text selected,
// hence the Backspace.
void MainWindowTest::typeOver(SpinEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Unlike typing, this brings the whole text in at once, so "007" is never seen as "0" or "00"
// first. It overwrites the clipboard.
void MainWindowTest::pasteOver(SpinEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void MainWindowTest::windowSettings()
{
    QCOMPARE(m_form->windowTitle(), "TINTORA");
    QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_form->size(), QSize(244, 208));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(QFontMetrics(m_form->font()).height(), 13);
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(220, 220, 220));

    const QList<QString> tabOrder = {"SpinEdit1", "SpinEdit2", "SpinEdit3", "TrackBar1",
                                     "TrackBar2", "TrackBar3", "Edit1"};
    QWidget *w = field(1);
    for (const QString &name : tabOrder) {
        QCOMPARE(w->objectName(), name);
        w = w->nextInFocusChain();
        // The focus chain holds every widget of the window, so those that Tab would not stop at,
        // or that are hidden or unnamed, are passed over. The chain is circular: after Edit1 the
        // walk comes round to SpinEdit1 at the latest, so it ends.
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    QCOMPARE(swatch()->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::initialState()
{
    for (int channel = 1; channel <= 3; ++channel) {
        QCOMPARE(field(channel)->text(), "0");
        QCOMPARE(slider(channel)->value(), 0);
        QCOMPARE(slider(channel)->maximum(), 255);
    }
    QCOMPARE(code()->text(), "000000");
    QVERIFY(code()->isReadOnly());
    QCOMPARE(code()->maxLength(), 7);
    QCOMPARE(swatch()->palette().color(QPalette::Window), QColor(Qt::black));
}

void MainWindowTest::firstFieldHasFocusWithTextSelected()
{
    QCOMPARE(QApplication::focusWidget(), field(1));
    QCOMPARE(field(1)->findChild<QLineEdit *>()->selectedText(), "0");

    // With the "0" selected, the first digit replaces it; otherwise the old zero would remain
    // beside the typed digits.
    QTest::keyClicks(field(1), "42");
    QCOMPARE(field(1)->text(), "42");
}

// Under Wayland a key can reach the window before Qt has taken in its activation: KWin gives a
// window whose menu has closed the keyboard back only with the next key. Typing goes on where it
// stopped when the activation comes.
void MainWindowTest::keysBeforeTheWindowsActivation()
{
    // Keys go to the window handle, not to a widget, so Qt itself has to find the field that
    // receives them. The "2" comes while no window is active. Were it lost, the field would read
    // "13"; were the text selected again on reactivation, the "3" would replace it all.
    QWindow *window = m_form->windowHandle();
    QTest::keyClick(window, Qt::Key_1);
    QApplication::setActiveWindow(nullptr);
    QTest::keyClick(window, Qt::Key_2);
    QApplication::setActiveWindow(m_form.get());
    QTest::keyClick(window, Qt::Key_3);
    QCOMPARE(field(1)->text(), "123");
}

void MainWindowTest::accessibleNames()
{
    const QStringList names = {"Красный", "Зелёный", "Синий"};
    for (int channel = 1; channel <= 3; ++channel) {
        QCOMPARE(field(channel)->accessibleName(), names[channel - 1]);
        QCOMPARE(slider(channel)->accessibleName(), names[channel - 1]);
    }
    QCOMPARE(code()->accessibleName(), "Web-цвет");
    QVERIFY(!swatch()->accessibleName().isEmpty());
}

// Each row types a start value into one channel, performs one action and gives the expected field
// text, slider position and code. The action is "type", "paste" or "key"; for "key" the input is
// "up" or "down". Start values must lie in 0 to 255, since the slider has to reach them before the
// action.
void MainWindowTest::channelEdits_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("codeText");

    QTest::newRow("typing 300 clamps at once") << 1 << 0 << "type"
                                               << "300"
                                               << "255" << 255 << "FF0000";
    // The number is far above 2147483647, the largest 32-bit int; it must still end at the upper
    // limit, not wrap or fall back to 0.
    QTest::newRow("typing beyond 32 bits clamps up") << 1 << 0 << "type"
                                                     << "99999999999"
                                                     << "255" << 255 << "FF0000";
    QTest::newRow("pasting -7 gives 0") << 2 << 50 << "paste"
                                        << "-7"
                                        << "0" << 0 << "000000";
    QTest::newRow("pasting beyond 32 bits below gives 0") << 2 << 50 << "paste"
                                                          << "-99999999999"
                                                          << "0" << 0 << "000000";
    QTest::newRow("lone minus over a moved slider") << 3 << 40 << "type"
                                                    << "-"
                                                    << "0" << 0 << "000000";
    // Empty text counts as 0. At 200 that is a change, and the field is rewritten as "0"; in the
    // next row the value is 0 already, and the field stays empty.
    QTest::newRow("clearing at 200 writes 0 back") << 1 << 200 << "type"
                                                   << ""
                                                   << "0" << 0 << "000000";
    QTest::newRow("clearing at 0 stays empty") << 1 << 0 << "type"
                                               << ""
                                               << "" << 0 << "000000";
    // The same rule for leading zeros: over 20 the value changes to 7 and the text is normalised,
    // while over 7 nothing changes and "007" stays as pasted.
    QTest::newRow("pasting 007 over 20 rewrites as 7") << 2 << 20 << "paste"
                                                       << "007"
                                                       << "7" << 7 << "000700";
    QTest::newRow("pasting 007 over 7 stays 007") << 2 << 7 << "paste"
                                                  << "007"
                                                  << "007" << 7 << "000700";
    QTest::newRow("pasting letters reads as 0") << 3 << 9 << "paste"
                                                << "abc"
                                                << "0" << 0 << "000000";
    QTest::newRow("pasting a decimal over 0 stays") << 3 << 0 << "paste"
                                                    << "1.5"
                                                    << "1.5" << 0 << "000000";
    QTest::newRow("up at 255 changes nothing") << 1 << 255 << "key"
                                               << "up"
                                               << "255" << 255 << "FF0000";
    QTest::newRow("down at 0 changes nothing") << 1 << 0 << "key"
                                               << "down"
                                               << "0" << 0 << "000000";
    QTest::newRow("up steps by one") << 3 << 9 << "key"
                                     << "up"
                                     << "10" << 10 << "00000A";
}

void MainWindowTest::channelEdits()
{
    QFETCH(int, channel);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, fieldText);
    QFETCH(int, sliderValue);
    QFETCH(QString, codeText);

    typeOver(field(channel), QString::number(start));
    // Confirms the starting point, so that a later mismatch comes from the action itself.
    QCOMPARE(slider(channel)->value(), start);

    if (action == "type")
        typeOver(field(channel), input);
    else if (action == "paste")
        pasteOver(field(channel), input);
    else
        QTest::keyClick(field(channel), input == "up" ? Qt::Key_Up : Qt::Key_Down);

    // The text is compared rather than the value, because "" and "0", or "007" and "7", differ
    // only there.
    QCOMPARE(field(channel)->text(), fieldText);
    QCOMPARE(slider(channel)->value(), sliderValue);
    QCOMPARE(code()->text(), codeText);
}

// Pressing, moving and releasing the slider in code stands for a drag with the mouse. 128 is 80 in
// hex, in the middle pair of the code.
void MainWindowTest::draggingGreenTo128()
{
    TrackBar *green = slider(2);
    green->setSliderDown(true);
    green->setSliderPosition(128);
    green->setSliderDown(false);

    QCOMPARE(field(2)->text(), "128");
    QCOMPARE(code()->text(), "008000");
    QCOMPARE(swatch()->palette().color(QPalette::Window), QColor(0, 128, 0));
}

void MainWindowTest::swatchShowsTheColour()
{
    // Three different values below 16 show both a swapped channel and a missing leading zero: 10,
    // 11, 12 must give 0A, 0B, 0C.
    typeOver(field(1), "10");
    typeOver(field(2), "11");
    typeOver(field(3), "12");
    QCOMPARE(code()->text(), "0A0B0C");

    // Reads a pixel from the rendered widget, since a correct palette alone does not prove that
    // the colour is painted.
    const QImage painted = swatch()->grab().toImage();
    QCOMPARE(painted.pixelColor(painted.rect().center()), QColor(10, 11, 12));
}

void MainWindowTest::clicksSelectAllText()
{
    typeOver(field(1), "123");
    // A plain click in a line edit only places the cursor, so the full selection has to come from
    // the window. 123 is 7B in hex.
    QTest::mouseClick(code(), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(code()->selectedText(), "7B0000");

    QLineEdit *redText = field(1)->findChild<QLineEdit *>();
    QTest::mouseClick(redText, Qt::LeftButton, {}, QPoint(3, 10));
    QCOMPARE(redText->selectedText(), "123");
}

void MainWindowTest::copyingTheCodeGivesSixCharacters()
{
    typeOver(field(1), "255");
    typeOver(field(3), "1");
    // The click selects the code, and Ctrl+C copies that selection; nothing else is selected by
    // the test.
    QTest::mouseClick(code(), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::keyClick(code(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "FF0001");
}

// Thousands of random user actions; after each, the code and the swatch must follow the three
// fields, and a slider must stand at its field's value whenever that is a valid channel value.
void MainWindowTest::randomUserActionsKeepEverythingInStep()
{
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    QRandomGenerator random(20261214);
    const QString alphabet = QStringLiteral("0123456789+-.,a ");
    const QRegularExpression wellFormed(QStringLiteral("^[+-]?[0-9]+$"));
    const auto randomText = [&] {
        QString text;
        // The upper bound is exclusive, so texts have 0 to 4 characters. An empty one makes
        // typeOver clear the field.
        for (int i = random.bounded(5); i > 0; --i)
            text += alphabet[random.bounded(alphabet.size())];
        return text;
    };
    const Qt::Key sliderKeys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};

    for (int step = 0; step < 3000; ++step) {
        const int channel = 1 + random.bounded(3);
        SpinEdit *f = field(channel);
        TrackBar *s = slider(channel);
        switch (random.bounded(8)) {
        case 0:
            // Nothing is selected first, so the keys join whatever text, cursor and selection
            // earlier steps left.
            f->setFocus();
            QTest::keyClicks(f, randomText());
            break;
        case 1:
            typeOver(f, randomText());
            break;
        case 2:
            pasteOver(f, randomText());
            break;
        case 3:
            f->setFocus();
            QTest::keyClick(f, random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            break;
        case 4:
            // Aims near the right edge, close to the top or the bottom, where a spin box has its
            // up and down arrows.
            QTest::mouseClick(f, Qt::LeftButton, {},
                              QPoint(f->width() - 5, random.bounded(2) ? 4 : f->height() - 4));
            break;
        case 5:
            s->setFocus();
            QTest::keyClick(s, sliderKeys[random.bounded(6)]);
            break;
        case 6: {
            const QPoint from(random.bounded(s->width()), s->height() / 2);
            const QPoint to(random.bounded(s->width()), s->height() / 2);
            QTest::mousePress(s, Qt::LeftButton, {}, from);
            QTest::mouseMove(s, to);
            QTest::mouseRelease(s, Qt::LeftButton, {}, to);
            break;
        }
        // Takes 6 and 7 of the cases, apart from the drag at 6 above it, so just 7: a click in the
        // code or in the field's text.
        default:
            QTest::mouseClick(random.bounded(2) ? static_cast<QWidget *>(code())
                                                : f->findChild<QLineEdit *>(),
                              Qt::LeftButton, {}, QPoint(5, 10));
            break;
        }

        const int r = field(1)->value(), g = field(2)->value(), b = field(3)->value();
        QCOMPARE(code()->text(), QString::fromStdString(Colour::webCode({r, g, b})));
        // The packed colour holds red in the lowest byte, then green, then blue: 1, 2, 3 gives
        // 0x030201. Blue is taken without a mask, which also requires the bits above it to be
        // zero.
        const std::uint32_t colour = Colour::colourValue({r, g, b});
        QCOMPARE(swatch()->palette().color(QPalette::Window),
                 QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
        // All three channels are checked, not just the one acted on, so a change that leaks into
        // another channel is caught.
        for (int c = 1; c <= 3; ++c) {
            const int value = field(c)->text().toInt();
            // The pattern is needed because toInt gives 0 for text it cannot read: "1.5" would
            // otherwise pass for a valid 0. Text that is no whole number, or lies outside 0 to
            // 255, sets no demand on the slider here.
            if (wellFormed.match(field(c)->text()).hasMatch() && value >= 0 && value <= 255)
                QCOMPARE(slider(c)->value(), value);
        }
    }
}

// Written out in place of QTEST_MAIN so that Startup::setUp can run between the making of the
// application, which it takes as its argument, and the first window, which init makes inside
// qExec. The number of failures becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setUp(app);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
