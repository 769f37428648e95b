/*
 * Drives the main window as a person does, by clipboard keys, drops and its context menu, and
 * reads the outcome from the three channel fields, the code and the clipboard. Each test begins
 * with a new window showing 255, 128, 0 and an empty list of recent colours, so a refused input
 * shows as these values unchanged. The sentences for refused colours and templates are also tested
 * straight from the reading functions, with no widget between. The recent colours and the
 * clipboard outlive the window, so init empties the first and the paste tests set the second
 * themselves.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "colour/colour.h"
#include "colour/colourforms.h"
#include "colour/colourtext.h"
#include "desktop/recentcolours.h"
#include "language/refusaltext.h"
#include "testhelpers.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

Q_DECLARE_METATYPE(Colour::Rgb)

// Colours coming in by the clipboard and by drops, and going out by the context menu.
class ColourTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIntoTheCode_data();
    void pasteIntoTheCode();
    void refusedPasteSaysWhy();
    void refusalSentences_data();
    void refusalSentences();
    void formRefusalSentences();
    void codeStaysReadOnlyForTyping();
    void pasteIntoAFieldEditsThatField();
    void drops_data();
    void drops();
    void dropsAreTakenAsCopies_data();
    void dropsAreTakenAsCopies();
    void colourDataThatIsNoColourIsRefused_data();
    void colourDataThatIsNoColourIsRefused();

    void rightClickOpensTheMenuWithTheColourInEachForm_data();
    void rightClickOpensTheMenuWithTheColourInEachForm();
    void enterCopiesWhileTheMenuIsOpen_data();
    void enterCopiesWhileTheMenuIsOpen();
    void quickSecondRightClickOpensTheMenuAgain();
    void rightDragOpensNoMenu();
    void menuKeysOpenTheMenu_data();
    void menuKeysOpenTheMenu();
    void pasteItemFollowsTheClipboard();
    void aboutItemShowsTheAboutWindow();
    void recentColoursAreKeptAndChosenAgain();

private:
    QLineEdit *code() const { return m_form->findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    QString fields() const;
    QMenu *openMenuAt(const QPoint &at);
    QStringList itemTexts(QMenu *menu) const;
    QAction *item(QMenu *menu, const QString &startingWith) const;

    std::unique_ptr<TForm1> m_form;
    TForm2 *m_about = nullptr;
};

void ColourTransferTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = m_form->findChild<TForm2 *>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->setColour({255, 128, 0});
    // Emptied last, after the window is made and its colour set, so that nothing left by an
    // earlier test or by this setup stays in the list.
    RecentColours().clear();
}

void ColourTransferTest::cleanup()
{
    m_form.reset();
}

// The three fields' texts and the code, as "r g b code".
QString ColourTransferTest::fields() const
{
    QStringList texts;
    for (int channel = 1; channel <= 3; ++channel) {
        texts << m_form->findChild<QAbstractSpinBox *>(QStringLiteral("SpinEdit%1").arg(channel))
                     ->text();
    }
    // With the code joined to the fields, one comparison catches a change that reached only one of
    // them.
    return texts.join(u' ') + u' ' + code()->text();
}

void ColourTransferTest::pasteIntoTheCode_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");

    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    const QKeySequence shiftInsert(Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("six digits") << "00ff7f" << ctrlV << "0 255 127 00FF7F";
    // Spaces around the text are dropped and each digit is doubled: FDC is FF, DD, CC, or 255,
    // 221, 204.
    QTest::newRow("short form, Shift+Insert") << " #FDC " << shiftInsert << "255 221 204 FFDDCC";
    // Channels out of range are held to 0 and 255, so 300 becomes 255 and -4 becomes 0.
    QTest::newRow("rgb()") << "rgb(10, 300, -4)" << ctrlV << "10 255 0 0AFF00";
    QTest::newRow("a name") << "RebeccaPurple" << ctrlV << "102 51 153 663399";
    // A hue of 30 puts green at half of 255, which is 127.5 and rounds up to 128.
    QTest::newRow("the menu's own hsl") << "hsl(30, 100%, 50%)" << ctrlV << "255 128 0 FF8000";
    QTest::newRow("a declaration") << "color: #00ff7f;" << ctrlV << "0 255 127 00FF7F";
    QTest::newRow("from code") << "0x1E90FF" << shiftInsert << "30 144 255 1E90FF";
    QTest::newRow("oklch") << "oklch(62.8% 0.2577 29.23)" << ctrlV << "255 0 0 FF0000";
    // From here on the text is refused, and the expected fields are those set in init.
    QTest::newRow("alpha refused") << "#ff800080" << ctrlV << "255 128 0 FF8000";
    QTest::newRow("prose refused") << "orange juice" << shiftInsert << "255 128 0 FF8000";
    QTest::newRow("empty refused") << "" << ctrlV << "255 128 0 FF8000";
}

void ColourTransferTest::pasteIntoTheCode()
{
    QFETCH(QString, clipboard);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);

    QApplication::clipboard()->setText(clipboard);
    // The click gives the code the keyboard, so the paste is read as a whole colour and not as the
    // number of one field.
    clickAt(m_form.get(), code()->geometry().center());
    QTest::keySequence(code(), keys);
    QCOMPARE(fields(), after);
    QVERIFY(code()->isReadOnly());
}

void ColourTransferTest::refusedPasteSaysWhy()
{
    QApplication::clipboard()->setText(QStringLiteral("#ff800080"));
    clickAt(m_form.get(), code()->geometry().center());
    QTest::keySequence(code(), QKeySequence::Paste);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("полупрозрачный цвет: у TINTORA нет прозрачности"));
}

// The sentence for each kind of refusal, with the detail the reader gave, as the tool tip and
// the command line say it.
void ColourTransferTest::refusalSentences_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("sentence");

    // Each text is also the name of its row. Shares of 30% and 40% add up to 70%, which CSS reads
    // as an alpha of 0.7, so that mix gets the sentence about transparency, while a share of 101%
    // is out of range and gets one of its own. HWB comes back in small letters: the sentence has
    // the function's name, not the text as typed.
    const QList<std::pair<const char *, const char *>> cases = {
        {"rgb(1 2 3 / 0.5)", "полупрозрачный цвет: у TINTORA нет прозрачности"},
        {"coral2", "неизвестное имя цвета «coral2»"},
        {"device-cmyk(0 0 0 1)", "неизвестная функция «device-cmyk()»"},
        {"rgb(1zz 2 3)", "неизвестная единица «zz»"},
        {"rgb(1px 2 3)", "«px» — единица длины: в число её переводит только страница"},
        {"rgb(from var(--brand) r g b)", "var() берёт значение со страницы: вне страницы его нет"},
        {"light-dark(red, blue)",
         "light-dark() выбирает цвет по теме страницы: вне страницы выбирать не из чего"},
        {"color-mix(in srgb, red 30%, blue 40%)",
         "полупрозрачный цвет: у TINTORA нет прозрачности"},
        {"color-mix(in srgb, red 101%, blue)", "color-mix(): доля цвета — процент от 0% до 100%"},
        {"color-mix(in srgb red, blue)",
         "color-mix() ждёт «in» с пространством и цвета через запятую"},
        {"rgb(calc(1 + 1%) 0 0)", "неверное выражение в calc()"},
        {"rgb(red 2 3)", "«red» — не число"},
        {"HWB(30, 0%, 0%)", "hwb(): значения разделяются пробелами, не запятыми"},
        {"lab(1 2 3 4)", "lab() ждёт три значения"},
        {"rgb(1, 2%, 3)", "неверное значение в rgb()"},
        {"#ff800", "после # нужны 3, 4, 6 или 8 шестнадцатеричных цифр"},
        {"red blue", "в тексте два цвета, а нужен один"},
        {"rgb(1 2 3))", "скобки не парные"},
    };
    for (const auto &[text, sentence] : cases)
        QTest::newRow(text) << QByteArray(text) << QString::fromUtf8(sentence);
}

void ColourTransferTest::refusalSentences()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, sentence);
    QCOMPARE(RefusalText::of(Colour::readColour(text.toStdString()).refusal), sentence);
}

void ColourTransferTest::formRefusalSentences()
{
    // Takes a template through the same two steps as a colour: it is read, and the refusal from
    // the reading is then put into words.
    const auto sentence = [](const char *form) {
        return RefusalText::of(Colour::ColourForm::read(form).refusal);
    };
    QCOMPARE(sentence("{q}"), QStringLiteral("в шаблоне неизвестное поле «{q}»: есть {r} {g} {b}, "
                                             "{r:X}, {r:x}, {r:f} и имена форматов"));
    QCOMPARE(sentence("{r} {g"), QStringLiteral("в шаблоне «{» без «}»: саму скобку пишут как {{"));
    // A person's text in the sentence has what a terminal acts on escaped, and is cut.
    QVERIFY(sentence("{\x1b[2J\a}")
                .startsWith(QStringLiteral("в шаблоне неизвестное поле "
                                           "«{\\x1B[2J\\x07}»")));
    // Of the 100 letters 40 stay and an ellipsis stands for the rest; the braces come on top of
    // these.
    QVERIFY(sentence(("{" + std::string(100, 'q') + "}").c_str())
                .contains(QStringLiteral("«{%1…}»").arg(QString(40, u'q'))));
    // The cut is at 40 characters here too: the 5 of coral and 35 of the letters after it.
    QCOMPARE(RefusalText::of(Colour::readColour("coral" + std::string(100, 'x')).refusal),
             QStringLiteral("неизвестное имя цвета «coral%1…»").arg(QString(35, u'x')));
}

void ColourTransferTest::codeStaysReadOnlyForTyping()
{
    clickAt(m_form.get(), code()->geometry().center());
    QTest::keyClicks(code(), QStringLiteral("00"));
    QTest::keyClick(code(), Qt::Key_Backspace);
    QCOMPARE(fields(), QStringLiteral("255 128 0 FF8000"));
}

void ColourTransferTest::pasteIntoAFieldEditsThatField()
{
    auto *green = m_form->findChild<QAbstractSpinBox *>(QStringLiteral("SpinEdit2"));
    QApplication::clipboard()->setText(QStringLiteral("7"));
    // Focus by Tab selects the whole text of a Qt spin box, so the pasted 7 replaces 128 and is
    // not inserted into it.
    green->setFocus(Qt::TabFocusReason);
    QTest::keySequence(green, QKeySequence(QKeySequence::Paste));
    // Green alone changes, and the code follows with 7 written as 07.
    QCOMPARE(fields(), QStringLiteral("255 7 0 FF0700"));
}

void ColourTransferTest::drops_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asColour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");

    QTest::newRow("colour on the swatch")
        << "Panel1" << true << "#1e90ff" << true << "30 144 255 1E90FF";
    QTest::newRow("text on the background")
        << "Image1" << false << "coral" << true << "255 127 80 FF7F50";
    QTest::newRow("text on a field")
        << "SpinEdit1" << false << "#000080" << true << "0 0 128 000080";
    QTest::newRow("text on the code") << "Edit1" << false << "rgb(1 2 3)" << true << "1 2 3 010203";
    QTest::newRow("refused text") << "Image1" << false << "hsl(0 0% 0% / 0.5)" << false
                                  << "255 128 0 FF8000";
}

// A drop is offered to the widget under the pointer; one that takes no drops leaves it to
// its parent, as Qt's drag and drop does.
void ColourTransferTest::drops()
{
    QFETCH(QString, target);
    QFETCH(bool, asColour);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, after);

    auto *widget = m_form->findChild<QWidget *>(target);
    QWidget *under = m_form->childAt(widget->geometry().center());
    while (under && !under->acceptDrops())
        under = under->parentWidget();
    // Whichever widget is hit, the main window must be the one that takes the drop, which is why
    // the events below are sent straight to it.
    QCOMPARE(under, m_form.get());

    QMimeData data;
    if (asColour)
        data.setColorData(QColor::fromString(text));
    else
        data.setText(text);
    const QPoint at = widget->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Qt delivers no drop where the entry was refused, so one is sent only after an accepted
    // entry.
    if (accepted) {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_form.get(), &drop);
    }
    QCOMPARE(fields(), after);
    const std::vector<Colour::Rgb> recent = RecentColours().colours();
    // The list was empty after init, so an accepted drop makes it one long and a refused one adds
    // nothing.
    QCOMPARE(recent.size(), accepted ? 1u : 0u);
    if (accepted)
        QCOMPARE(QString::fromStdString(Colour::webCode(recent.front())), after.right(6));
}

Q_DECLARE_METATYPE(Qt::DropActions)

void ColourTransferTest::dropsAreTakenAsCopies_data()
{
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("copy") << Qt::DropActions(Qt::CopyAction) << Qt::KeyboardModifiers() << true;
    // Shift makes a move the proposed action, as a text editor's drag proposes one.
    QTest::newRow("copy or move, move proposed")
        << (Qt::CopyAction | Qt::MoveAction) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    // A source that offers no copy is refused, though its text is a good colour.
    QTest::newRow("move only") << Qt::DropActions(Qt::MoveAction)
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
}

// What is dropped is only read, so the program it came from must keep it.
void ColourTransferTest::dropsAreTakenAsCopies()
{
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, accepted);

    QMimeData data;
    data.setText(QStringLiteral("#abcdef"));
    const QPoint at = m_form->rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(m_form.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Sent even after a refused entry, so that the handling of the drop has to refuse on its own.
    QDropEvent drop(at, offered, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(m_form.get(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted) {
        // With Shift the proposed action is a move, after which a source may delete its data, so
        // the answer has to be a copy whatever was proposed.
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    // AB, CD and EF are 171, 205 and 239.
    QCOMPARE(fields(),
             accepted ? QStringLiteral("171 205 239 ABCDEF") : QStringLiteral("255 128 0 FF8000"));
}

void ColourTransferTest::colourDataThatIsNoColourIsRefused_data()
{
    QTest::addColumn<QVariant>("colourData");

    QTest::newRow("transparent black") << QVariant(QColor(0, 0, 0, 0));
    QTest::newRow("half transparent") << QVariant(QColor(30, 144, 255, 128));
    QTest::newRow("three bytes") << QVariant(QByteArray("\x01\x02\x03"));
    QTest::newRow("100 kB") << QVariant(QByteArray(100'000, '\x7f'));
}

// Data given as a colour is read as one alone: text that comes with it does not stand in for it.
void ColourTransferTest::colourDataThatIsNoColourIsRefused()
{
    QFETCH(QVariant, colourData);

    QMimeData data;
    // The rows take two ways in: a QColor goes through setColorData, while bytes are put raw under
    // the MIME type, to stand for data that holds no QColor.
    if (colourData.metaType().id() == QMetaType::QColor)
        data.setColorData(colourData);
    else
        data.setData(QStringLiteral("application/x-color"), colourData.toByteArray());
    // Good text is put beside the bad colour, so a fall back to it would show as ABCDEF in the
    // fields.
    data.setText(QStringLiteral("#abcdef"));
    const QPoint at = m_form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(fields(), QStringLiteral("255 128 0 FF8000"));
}

// Sends a right press and release to the widget under the point and returns the window's menu, or
// null if there is none. It does not wait for the menu to be on the screen, so callers wait where
// that matters. Of several matches findChild returns the most direct one, so an outer menu comes
// before its own submenus.
QMenu *ColourTransferTest::openMenuAt(const QPoint &at)
{
    QWidget *target = m_form->childAt(at);
    const QPoint local = target->mapFrom(m_form.get(), at);
    QTest::mousePress(target, Qt::RightButton, {}, local);
    QTest::mouseRelease(target, Qt::RightButton, {}, local);
    return m_form->findChild<QMenu *>();
}

// The texts keep whatever follows a tab, such as the shortcut, so the expected lists have it too.
QStringList ColourTransferTest::itemTexts(QMenu *menu) const
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Only the start of the text need agree, so "Вставить" finds the item that goes on with a tab and
// Ctrl+V. The first match wins: "Копировать" alone would give the first of the copying items.
// Returns null when nothing matches.
QAction *ColourTransferTest::item(QMenu *menu, const QString &startingWith) const
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text().startsWith(startingWith))
            return action;
    }
    return nullptr;
}

void ColourTransferTest::rightClickOpensTheMenuWithTheColourInEachForm_data()
{
    QTest::addColumn<QString>("surface");
    QTest::newRow("background") << "Image1";
    QTest::newRow("letter") << "Label2";
    QTest::newRow("label") << "Label7";
    QTest::newRow("swatch") << "Panel1";
    QTest::newRow("code") << "Edit1";
}

void ColourTransferTest::rightClickOpensTheMenuWithTheColourInEachForm()
{
    QFETCH(QString, surface);
    const QWidget *widget = m_form->findChild<QWidget *>(surface);
    // The background is clicked at the point the other menu tests use, the other surfaces at their
    // middles.
    const QPoint at = widget == m_form->findChild<QWidget *>(QStringLiteral("Image1"))
                          ? QPoint(120, 170)
                          : widget->geometry().center();

    QMenu *menu = openMenuAt(at);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->font(), m_form->font());
    // The hue is 60 x 128 / 255 = 30.12, written as 30.1. The comparison holds the order of the
    // items as well as their words.
    QCOMPARE(itemTexts(menu),
             QStringList({"Копировать FF8000", "Копировать #FF8000", "Копировать rgb(255, 128, 0)",
                          "Копировать hsl(30.1, 100%, 50%)", "Копировать как", "Недавние цвета",
                          "Вставить\tCtrl+V", "Взять цвет с экрана\tCtrl+P", "Свернуть",
                          "Контраст…\tF2", "О программе...\tF1"}));

    const QStringList copied = {"FF8000", "#FF8000", "rgb(255, 128, 0)", "hsl(30.1, 100%, 50%)"};
    // trigger() runs an action without closing the menu, so one opening serves all the forms.
    for (const QString &form : copied) {
        item(menu, QStringLiteral("Копировать ") + form)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), form);
    }
    // Every other form TINTORA writes, each of which reads back as the colour shown.
    QMenu *copyAs = item(menu, QStringLiteral("Копировать как"))->menu();
    const QStringList copiedAs = itemTexts(copyAs);
    // The first two forms are checked word for word, the rest by their number and, in the loop
    // below, by reading back as the same colour.
    QCOMPARE(copiedAs.size(), 8);
    QCOMPARE(copiedAs.mid(0, 2), QStringList({"0xFF8000", "rgb(255 128 0)"}));
    for (QAction *action : copyAs->actions()) {
        action->trigger();
        QCOMPARE(QApplication::clipboard()->text(), action->text());
        QCOMPARE(Colour::readColourText(action->text().toStdString()),
                 std::optional<Colour::Rgb>({255, 128, 0}));
    }
    menu->hide();
}

void ColourTransferTest::enterCopiesWhileTheMenuIsOpen_data()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("menu") << ""
                          << "#FF8000";
    QTest::newRow("Копировать как") << "Копировать как"
                                    << "0xFF8000";
}

// KWin takes no clipboard written once the menu has closed: the colour is on it while the menu
// is still shown, and is copied once.
void ColourTransferTest::enterCopiesWhileTheMenuIsOpen()
{
    QFETCH(QString, submenu);
    QFETCH(QString, chosen);
    // A known text is put there first, so that a copy that never came would show as this one.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu *menu = openMenuAt(QPoint(120, 170));
    QTRY_VERIFY(menu->isVisible());
    if (!submenu.isEmpty()) {
        // Making the item active opens its submenu. From here on menu stands for that submenu, so
        // the signal and the key below belong to it and not to the outer menu.
        menu->setActiveAction(item(menu, submenu));
        menu = item(menu, submenu)->menu();
        QTRY_VERIFY(menu->isVisible());
    }
    QObject watching;
    QString whileShown;
    // aboutToHide is sent just before the menu is hidden, so what is read here was on the
    // clipboard while the menu was still shown.
    connect(menu, &QMenu::aboutToHide, &watching,
            [&] { whileShown = QApplication::clipboard()->text(); });
    int changes = 0;
    // Connected after the text above was set, so that this setting is not counted as a change.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, &watching, [&] { ++changes; });
    // Items of the outer menu begin with a word for copying, while those of the submenu are the
    // bare forms.
    menu->setActiveAction(item(menu, submenu.isEmpty() ? "Копировать " + chosen : chosen));
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(whileShown, chosen);
    QCOMPARE(QApplication::clipboard()->text(), chosen);
    QCOMPARE(changes, 1);
    // A copy chosen by Enter also puts the colour among the recent ones, which init had emptied.
    QVERIFY(!RecentColours().colours().empty());
}

// A right click soon after the one that opened the menu, where Qt makes a double click of its
// press, as after a copy chosen by Enter from the menu.
void ColourTransferTest::quickSecondRightClickOpensTheMenuAgain()
{
    QMenu *menu = openMenuAt(QPoint(120, 170));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    QWidget *background = m_form->childAt(120, 170);
    const QPoint at = background->mapFrom(m_form.get(), QPoint(120, 170));
    // Built by hand, with the right button both as the cause and as held, so the test does not
    // depend on the system's double click time. A plain release follows it, as after an ordinary
    // press.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, background->mapToGlobal(at),
                            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(background, &doubleClick);
    QTest::mouseRelease(background, Qt::RightButton, {}, at);
    // The pointer from the first opening is used again, so the same menu object has to come back.
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

void ColourTransferTest::rightDragOpensNoMenu()
{
    QWidget *background = m_form->childAt(120, 170);
    QTest::mousePress(background, Qt::RightButton, {}, QPoint(60, 60));
    // The pointer goes 10 across and 5 down with the right button held, so the release ends a drag
    // and not a click. A move has no button as its cause, so the right one is given only as held.
    QMouseEvent motion(QEvent::MouseMove, QPointF(70, 65), background->mapToGlobal(QPointF(70, 65)),
                       Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(background, &motion);
    QTest::mouseRelease(background, Qt::RightButton, {}, QPoint(70, 65));
    QMenu *menu = m_form->findChild<QMenu *>();
    // The menu may not exist yet or may exist unseen; both mean that the drag opened none.
    QVERIFY(!menu || !menu->isVisible());
}

void ColourTransferTest::menuKeysOpenTheMenu_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Menu") << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

void ColourTransferTest::menuKeysOpenTheMenu()
{
    QFETCH(QKeySequence, keys);
    QTest::keySequence(m_form.get(), keys);
    QMenu *menu = m_form->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

void ColourTransferTest::pasteItemFollowsTheClipboard()
{
    // The menu is opened once for each clipboard text, since the item must agree with what is
    // there when the menu opens.
    QApplication::clipboard()->setText(QStringLiteral("not a colour"));
    QMenu *menu = openMenuAt(QPoint(120, 170));
    QVERIFY(!item(menu, QStringLiteral("Вставить"))->isEnabled());
    menu->hide();

    QApplication::clipboard()->setText(QStringLiteral("navy"));
    menu = openMenuAt(QPoint(120, 170));
    QAction *paste = item(menu, QStringLiteral("Вставить"));
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(fields(), QStringLiteral("0 0 128 000080"));
    menu->hide();
}

void ColourTransferTest::aboutItemShowsTheAboutWindow()
{
    QMenu *menu = openMenuAt(QPoint(120, 170));
    bool shown = false;
    // trigger() below does not return until the About window closes, so the look at it is queued
    // first. reject() is called whatever was seen, so the test ends either way.
    QTimer::singleShot(0, this, [&] {
        shown = m_about->isVisible() && QApplication::activeModalWidget() == m_about;
        m_about->reject();
    });
    item(menu, QStringLiteral("О программе"))->trigger();
    QVERIFY(shown);
}

// Copies, pastes, drops and picks keep the colour; the menu offers the kept ones again, newest
// first and named, and the colour shown at the end is kept too.
void ColourTransferTest::recentColoursAreKeptAndChosenAgain()
{
    QMenu *menu = openMenuAt(QPoint(120, 170));
    QVERIFY(!item(menu, QStringLiteral("Недавние цвета"))->isEnabled());
    item(menu, QStringLiteral("Копировать #FF8000"))->trigger();
    menu->hide();

    QApplication::clipboard()->setText(QStringLiteral("coral"));
    clickAt(m_form.get(), code()->geometry().center());
    QTest::keySequence(code(), QKeySequence::Paste);
    m_form->setColour({1, 2, 3});
    clickAt(m_form.get(), code()->geometry().center());
    // Copying by key gives the bare code with no # before it, and keeps the colour as the menu's
    // copy does.
    QTest::keySequence(code(), QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), "010203");

    menu = openMenuAt(QPoint(120, 170));
    QMenu *recent = item(menu, QStringLiteral("Недавние цвета"))->menu();
    QVERIFY(recent->menuAction()->isEnabled());
    // The order is the copy by key, the pasted coral, then the copy from the menu at the start. A
    // colour equal to a named one is marked as exact, the others get the nearest name, and the
    // last two items are commands, not colours.
    QCOMPARE(itemTexts(recent),
             QStringList({"010203 — ближе всего black", "FF7F50 — coral (точно)",
                          "FF8000 — ближе всего darkorange", "Сохранить палитру…", "Очистить"}));
    QVERIFY(!item(recent, QStringLiteral("FF7F50"))->icon().isNull());
    // Found by its code alone, as the start of the text is enough; the colour must come back into
    // the fields and the code together.
    item(recent, QStringLiteral("FF7F50"))->trigger();
    QCOMPARE(fields(), QStringLiteral("255 127 80 FF7F50"));
    item(recent, QStringLiteral("Очистить"))->trigger();
    menu->hide();
    // Checked before the window closes, since closing puts the colour shown into the list again.
    QVERIFY(RecentColours().colours().empty());

    // The list is empty at this point, so the single colour found in it after close() is the one
    // the window showed last.
    m_form->setColour({0, 0, 128});
    m_form->close();
    QCOMPARE(RecentColours().colours(), std::vector<Colour::Rgb>({{0, 0, 128}}));
}

QTEST_MAIN(ColourTransferTest)
#include "tst_colourtransfer.moc"
