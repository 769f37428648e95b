/*
 * Builds the main window once per language and compares its texts with fixed expectations, then
 * looks at the language of a menu that Qt makes itself. The data table feeds one language per row
 * to the test body. The chosen language belongs to the whole process, so it has to be chosen
 * before the window is constructed and is put back to Russian after each test or row.
 */
#include "Unit1.h"
#include "language/language.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <memory>

// QTest keeps table values in QVariant, so the type must be known to the meta-type system for
// addColumn and QFETCH to carry it.
Q_DECLARE_METATYPE(Language::Language)

// The main window in each language: its menu, a tool tip, the names a screen reader speaks, and
// Qt's own texts.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void qtsOwnTextsFollow();

private:
    void makeWindow(Language::Language language);
    QMenu *openMenu();

    std::unique_ptr<TForm1> m_form;
};

void LanguageTest::cleanup()
{
    // The window goes first, so none is alive when the language changes back.
    m_form.reset();
    Language::choose(Language::Language::Russian);
}

void LanguageTest::makeWindow(Language::Language language)
{
    Language::choose(language);
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // 255, 127, 80 is FF, 7F, 50 in hex: the expected menu texts and swatch tip in the table are
    // written for this colour.
    m_form->setColour({255, 127, 80});
}

// Opens the menu as the keyboard does and hides it again; the hidden QMenu keeps its actions,
// which is what the caller reads. Gives null if the window has no menu.
QMenu *LanguageTest::openMenu()
{
    QTest::keyClick(m_form.get(), Qt::Key_Menu);
    QMenu *menu = m_form->findChild<QMenu *>();
    if (menu)
        menu->hide();
    return menu;
}

void LanguageTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language::Language>("language");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("codeLabel");

    // The menu lists leave separators out and keep the shortcut after a tab. For hsl, the
    // lightness is (255 + 80) / 510 = 65.7% and the hue 60 * (127 - 80) / 175 = 16.
    QTest::newRow("Russian") << Language::Language::Russian
                             << QStringList({"Копировать FF7F50", "Копировать #FF7F50",
                                             "Копировать rgb(255, 127, 80)",
                                             "Копировать hsl(16, 100%, 65.7%)", "Копировать как",
                                             "Недавние цвета", "Вставить\tCtrl+V",
                                             "Взять цвет с экрана\tCtrl+P", "Свернуть",
                                             "Контраст…\tF2", "О программе...\tF1"})
                             << "Очистить"
                             << "FF7F50 — coral (точно)"
                             << "Красный"
                             << "Web-цвет:  #";
    QTest::newRow("English") << Language::Language::English
                             << QStringList({"Copy FF7F50", "Copy #FF7F50",
                                             "Copy rgb(255, 127, 80)", "Copy hsl(16, 100%, 65.7%)",
                                             "Copy as", "Recent colours", "Paste\tCtrl+V",
                                             "Pick from screen\tCtrl+P", "Minimise",
                                             "Contrast…\tF2", "About...\tF1"})
                             << "Clear"
                             << "FF7F50 — coral (exact)"
                             << "Red"
                             << "Hex code:  #";
}

void LanguageTest::windowSpeaksTheLanguage()
{
    QFETCH(Language::Language, language);
    QFETCH(QStringList, menu);
    QFETCH(QString, clear);
    QFETCH(QString, swatch);
    QFETCH(QString, red);
    QFETCH(QString, codeLabel);
    makeWindow(language);

    QMenu *colourMenu = openMenu();
    QVERIFY(colourMenu);
    QStringList texts;
    QMenu *recent = nullptr;
    for (QAction *action : colourMenu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        // The submenu is known by its place, sixth without separators, because its title differs
        // by language and "Copy as" stands just before it.
        if (action->menu() && texts.size() == 6)
            recent = action->menu();
    }
    QCOMPARE(texts, menu);
    QVERIFY(recent);
    QCOMPARE(recent->actions().constLast()->text(), clear);

    QWidget *swatchPanel = m_form->findChild<QWidget *>(QStringLiteral("Panel1"));
    QHelpEvent toolTip(QEvent::ToolTip, swatchPanel->rect().center(),
                       swatchPanel->mapToGlobal(swatchPanel->rect().center()));
    // Sending the help event directly needs no hovering; the tip's text is then polled until it
    // matches or the wait runs out.
    QApplication::sendEvent(swatchPanel, &toolTip);
    QTRY_COMPARE(QToolTip::text(), swatch);
    QToolTip::hideText();
    QCOMPARE(m_form->findChild<QWidget *>(QStringLiteral("SpinEdit1"))->accessibleName(), red);
    // The label sits in a space of its own before the code field: its text must fit there.
    const QLabel *label = m_form->findChild<QLabel *>(QStringLiteral("Label7"));
    QCOMPARE(label->text(), codeLabel);
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->text()));
}

// The code field's own menu is Qt's: Russian from Qt's translations where they are installed,
// English otherwise and in English.
void LanguageTest::qtsOwnTextsFollow()
{
    makeWindow(Language::Language::English);
    QLineEdit *code = m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    std::unique_ptr<QMenu> menu(code->createStandardContextMenu());
    // A read-only field's standard menu starts with Copy, without Undo and Cut before it. Five
    // characters cut off the shortcut that follows.
    QCOMPARE(menu->actions().constFirst()->text().left(5), QStringLiteral("&Copy"));

    Language::choose(Language::Language::Russian);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_ru.qm")))
        QSKIP("Qt's Russian translations are not installed");
    // Action texts are translated as a menu is made, so the change of language needs a new one;
    // reset deletes the old.
    menu.reset(code->createStandardContextMenu());
    QVERIFY2(menu->actions().constFirst()->text().contains(QStringLiteral("Копировать")),
             qPrintable(menu->actions().constFirst()->text()));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
