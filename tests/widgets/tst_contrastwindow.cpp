#include "Unit1.h"
#include "Unit3.h"
#include "colour/colourtext.h"
#include "colour/qtcolour.h"
#include "controls/announcement.h"
#include "desktop/recentcolours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString textOf(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// The main window's colour and the contrast window's background, as codes.
QString coloursOf(const TForm1 &form, const TForm3 *contrast)
{
    return QString::fromStdString(Colour::webCode(form.colour()) + " on " +
                                  Colour::webCode(contrast->background()));
}

// What the window gives screen readers to announce: the announcement's text each time it shows.
class Announcements : public QObject
{
public:
    explicit Announcements(QWidget *announcement) { announcement->installEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            said.append(static_cast<QWidget *>(watched)->accessibleName());
        return false;
    }
};

} // namespace

class ContrastWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void madeWhenFirstAskedFor();
    void followsTheMainWindowAndJudges_data();
    void followsTheMainWindowAndJudges();
    void backgroundTypedPastedChosenAndSwapped();
    void translucentBackgroundRefused();
    void backgroundKeptAcrossRuns();
    void changesAnnounced();

private:
    void startMainWindow();
    TForm3 *openContrastWindow();
    QComboBox *backgroundField() const;

    QTemporaryDir m_state;
    std::unique_ptr<TForm1> m_form;
};

void ContrastWindowTest::initTestCase()
{
    QVERIFY(m_state.isValid());
    qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
    // Windows keeps the state in the user's own folders, which test mode moves aside.
    QStandardPaths::setTestModeEnabled(true);
}

void ContrastWindowTest::init()
{
    const QDir state(RecentColours::defaultFolder());
    QFile::remove(state.filePath(QStringLiteral("contrast-background")));
    QFile::remove(state.filePath(QStringLiteral("recent-colours")));
    startMainWindow();
}

void ContrastWindowTest::startMainWindow()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void ContrastWindowTest::cleanup()
{
    m_form.reset();
}

TForm3 *ContrastWindowTest::openContrastWindow()
{
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return nullptr;
    QTest::keyClick(m_form.get(), Qt::Key_F2);
    auto *contrast = m_form->findChild<TForm3 *>();
    if (contrast && !QTest::qWaitForWindowExposed(contrast))
        return nullptr;
    return contrast;
}

QComboBox *ContrastWindowTest::backgroundField() const
{
    return m_form->findChild<TForm3 *>()->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
}

// Starting the program does not make it; F2 makes it once, shown beside the main window, which
// keeps working.
void ContrastWindowTest::madeWhenFirstAskedFor()
{
    QVERIFY(!m_form->findChild<TForm3 *>());
    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    QVERIFY(contrast->isVisible());
    QVERIFY(!contrast->isModal());
    QCOMPARE(contrast->parentWidget(), m_form.get());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(backgroundField()->currentText(), "FFFFFF");

    QTest::keyClick(contrast, Qt::Key_Escape);
    QVERIFY(!contrast->isVisible());
    QCOMPARE(openContrastWindow(), contrast);
    QCOMPARE(m_form->findChildren<TForm3 *>().size(), 1);
}

void ContrastWindowTest::followsTheMainWindowAndJudges_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QStringList>("verdicts"); // AA, AA large, AAA, AAA large, interface
    QTest::addColumn<QString>("lc");

    const QString yes = QStringLiteral("проходит");
    const QString no = QStringLiteral("нет");
    QTest::newRow("#777777: 4.478, cut")
        << "777777"
        << "4.47:1" << QStringList{no, yes, no, no, yes} << "APCA Lc 71.1";
    QTest::newRow("#767676") << "767676"
                             << "4.54:1" << QStringList{yes, yes, no, yes, yes} << "APCA Lc 71.6";
    QTest::newRow("#595959") << "595959"
                             << "7.00:1" << QStringList{yes, yes, yes, yes, yes} << "APCA Lc 84.3";
    QTest::newRow("#959595") << "959595"
                             << "2.99:1" << QStringList{no, no, no, no, no} << "APCA Lc 56.6";
}

void ContrastWindowTest::followsTheMainWindowAndJudges()
{
    QFETCH(QString, colour);
    QFETCH(QString, ratio);
    QFETCH(QStringList, verdicts);
    QFETCH(QString, lc);

    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    m_form->setColour(*Colour::readColourText(colour.toStdString()));
    QCOMPARE(textOf(contrast, "Label8"), ratio);
    const QStringList shown = {textOf(contrast, "Label14"), textOf(contrast, "Label15"),
                               textOf(contrast, "Label17"), textOf(contrast, "Label18"),
                               textOf(contrast, "Label20")};
    QCOMPARE(shown, verdicts);
    QCOMPARE(textOf(contrast, "Label9"), lc);

    // The samples: the main window's colour on the background, and the reverse.
    const QColor text = Colour::toQColor(m_form->colour());
    const auto *sample = contrast->findChild<QLabel *>(QStringLiteral("Label2"));
    const auto *reverse = contrast->findChild<QLabel *>(QStringLiteral("Label3"));
    QCOMPARE(sample->palette().color(QPalette::WindowText), text);
    QCOMPARE(sample->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(reverse->palette().color(QPalette::Window), text);
    QCOMPARE(reverse->palette().color(QPalette::WindowText), QColor(Qt::white));
    // A screen reader on the background's field hears the whole verdict.
    QVERIFY2(backgroundField()->accessibleDescription().startsWith(ratio + ';'),
             qPrintable(backgroundField()->accessibleDescription()));
}

void ContrastWindowTest::backgroundTypedPastedChosenAndSwapped()
{
    RecentColours().keep({0x12, 0x34, 0x56});
    m_form->setColour({0, 0, 0});
    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    QLineEdit *field = backgroundField()->lineEdit();
    QCOMPARE(QApplication::focusWidget(), backgroundField());

    // Typed: taken as soon as it reads as a colour, any CSS colour.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("coral"));
    QCOMPARE(coloursOf(*m_form, contrast), "000000 on FF7F50");
    QCOMPARE(textOf(contrast, "Label8"), "8.40:1");

    // Pasted, with what is copied around it.
    QApplication::clipboard()->setText(QStringLiteral("background: #FDC;"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(coloursOf(*m_form, contrast), "000000 on FFDDCC");

    // A recent colour, chosen from the field's list by the keyboard.
    QCOMPARE(backgroundField()->itemText(0), "123456");
    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(backgroundField()->view(), Qt::Key_Return);
    QCOMPARE(coloursOf(*m_form, contrast), "000000 on 123456");

    // Swapped: the main window takes the background, the background the main window's colour.
    QTest::keyClick(contrast, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(coloursOf(*m_form, contrast), "123456 on 000000");
    QCOMPARE(backgroundField()->currentText(), "000000");
    QCOMPARE(m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), "123456");
}

void ContrastWindowTest::translucentBackgroundRefused()
{
    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    QLineEdit *field = backgroundField()->lineEdit();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("rgb(0 0 0 / 50%)"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(contrast->background(), (Colour::Rgb{255, 255, 255}));
    QCOMPARE(textOf(contrast, "Label8"), "21.00:1");
    QVERIFY(contrast->isVisible());
}

void ContrastWindowTest::backgroundKeptAcrossRuns()
{
    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    backgroundField()->lineEdit()->selectAll();
    QTest::keyClicks(backgroundField()->lineEdit(), QStringLiteral("navy"));
    m_form.reset();
    startMainWindow();
    QCOMPARE(openContrastWindow()->background(), (Colour::Rgb{0, 0, 0x80}));
}

// A new background is announced once, with the whole verdict the field is described by; the
// window's opening and the main window's colour are not (the focus says the one, and is not
// here for the other).
void ContrastWindowTest::changesAnnounced()
{
    m_form->setColour({0, 0, 0});
    TForm3 *contrast = openContrastWindow();
    QVERIFY(contrast);
    Announcements announcements(contrast->findChild<Announcement *>());
    QLineEdit *field = backgroundField()->lineEdit();
    const auto description = [this] { return backgroundField()->accessibleDescription(); };

    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("#777"));
    QCOMPARE(announcements.said, QStringList{description()});
    QVERIFY2(description().startsWith("4.68:1;"), qPrintable(description()));
    QTest::keyClicks(field, QStringLiteral("x"));
    m_form->setColour({0, 0, 0x80});
    QCOMPARE(announcements.said.size(), 1);

    // Swapped, it is said once, as it ends, not with both colours the background's.
    announcements.said.clear();
    QTest::keyClick(contrast, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(announcements.said, QStringList{description()});
    QVERIFY2(description().startsWith("3.57:1;"), qPrintable(description()));

    contrast->hide();
    announcements.said.clear();
    QVERIFY(openContrastWindow());
    QCOMPARE(announcements.said, QStringList());
}

QTEST_MAIN(ContrastWindowTest)
#include "tst_contrastwindow.moc"
