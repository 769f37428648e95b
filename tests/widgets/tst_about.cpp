/*
 * Tests the About window through the main window that owns it: where it opens, how it is closed,
 * what its links open and which window holds the keyboard. Each test has a main window of its own,
 * made in init and destroyed in cleanup, and finds the About window as its child. Clicks and keys
 * go to the real widgets, while the links followed end in a UrlCatcher and not on the desktop.
 * Where showing the window holds up the caller, the checks run from a timer set beforehand.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "buildsettings.h"
#include "shell/startup.h"
#include "skin/hotspotlabel.h"
#include "testhelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void madeWithTheMainWindow();

    void firstShowingCoversTheMainWindow_data();
    void firstShowingCoversTheMainWindow();
    void laterShowingsKeepTheMovedPlace();
    void aboutButtonShowsItModally();
    void hotSpots_data();
    void hotSpots();
    void addressesShownAreTheOnesOpened();
    void keyboardOpensFollowsAndCloses();
    void keepsTheKeyboardWhenTheMainWindowIsActivated();

private:
    std::unique_ptr<TForm1> m_form;
    // Belongs to m_form, its parent, and is gone once cleanup resets that; init finds the next
    // one.
    TForm2 *m_about = nullptr;
};

void AboutTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = m_form->findChild<TForm2 *>();
}

void AboutTest::cleanup()
{
    m_form.reset();
}

// The main window makes its one About window, so F1 and the About button always reach one,
// with no wiring by whoever made the main window.
void AboutTest::madeWithTheMainWindow()
{
    QVERIFY(m_about);
    QCOMPARE(m_form->findChildren<TForm2 *>().size(), 1);
    QCOMPARE(m_about->parentWidget(), m_form.get());
}

void AboutTest::firstShowingCoversTheMainWindow_data()
{
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<QPoint>("about");

    QTest::newRow("on screen") << QPoint(300, 250) << QPoint(300, 250);
    // Each coordinate is held at 0 on its own: -50, 250 becomes 0, 250, so the window's top left
    // corner stays on the screen.
    QTest::newRow("off the left edge") << QPoint(-50, 250) << QPoint(0, 250);
    QTest::newRow("above the top edge") << QPoint(300, -30) << QPoint(300, 0);
    QTest::newRow("off both edges") << QPoint(-5, -6) << QPoint(0, 0);
}

void AboutTest::firstShowingCoversTheMainWindow()
{
    QFETCH(QPoint, main);
    QFETCH(QPoint, about);

    // The main window is placed and exposed before open(), as the first place and the size of the
    // About window are compared with its own.
    m_form->move(main);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_about->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->pos(), about);
    QCOMPARE(m_about->size(), m_form->size());
}

void AboutTest::laterShowingsKeepTheMovedPlace()
{
    m_form->move(300, 250);
    m_form->show();
    m_about->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));

    // The drag starts on the background and goes 40 across and 30 down, which takes the window
    // from 300, 250 to 340, 280.
    QWidget *background = m_about->childAt(120, 60);
    QTest::mousePress(background, Qt::LeftButton, {}, QPoint(120, 60));
    QTest::mouseMove(background, QPoint(160, 90));
    QTest::mouseRelease(background, Qt::LeftButton, {}, QPoint(160, 90));
    QCOMPARE(m_about->pos(), QPoint(340, 280));

    clickAt(m_about, QPoint(233, 10));
    QVERIFY(!m_about->isVisible());
    QCOMPARE(m_about->result(), int(QDialog::Rejected));

    // The main window still stands at 300, 250, so a place taken from it a second time would show
    // in the comparison below.
    m_about->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->pos(), QPoint(340, 280));
}

void AboutTest::aboutButtonShowsItModally()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QRect aboutGlyph(202, 7, 9, 9);
    const QImage normal = m_form->grab(aboutGlyph).toImage();

    bool checked = false;
    // The click below does not return until the About window closes, so these checks are queued
    // first and run from inside its event loop. The closing click at their end is what lets the
    // test go on.
    QTimer::singleShot(0, this, [&] {
        checked = true;
        QVERIFY(m_about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_about);
        QVERIFY(m_form->grab(aboutGlyph).toImage() != normal);
        clickAt(m_about, QPoint(233, 10));
    });
    clickAt(m_form.get(), aboutGlyph.center());

    // A failed check in the timer's function returns from that function alone, and checked tells
    // whether it ran at all.
    QVERIFY(checked);
    QVERIFY(!m_about->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(m_form->grab(aboutGlyph).toImage(), normal);
}

void AboutTest::hotSpots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QUrl>("url");

    const QUrl site(QString::fromLatin1(BuildSettings::siteUrl));
    const QUrl mail(QStringLiteral("mailto:") + QString::fromLatin1(BuildSettings::authorEmail));
    QTest::newRow("e-mail line") << "Label1" << QRect(8, 159, 138, 13) << Qt::PointingHandCursor
                                 << "Написать письмо автору" << mail;
    QTest::newRow("site line") << "Label2" << QRect(8, 171, 99, 13) << Qt::PointingHandCursor
                               << "Зайти на сайт автора" << site;
    QTest::newRow("logo") << "Label4" << QRect(136, 196, 105, 13) << Qt::ArrowCursor << "" << site;
}

void AboutTest::hotSpots()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(Qt::CursorShape, cursor);
    QFETCH(QString, hint);
    QFETCH(QUrl, url);

    auto *spot = m_about->findChild<HotSpotLabel *>(name);
    QCOMPARE(spot->geometry(), geometry);
    QCOMPARE(spot->sizeHint(), geometry.size());
    QCOMPARE(spot->cursor().shape(), cursor);
    QCOMPARE(spot->toolTip(), hint);

    UrlCatcher catcher;
    // All three schemes are caught, so a spot that opens a wrong address of one of these kinds
    // shows up in the comparison below and does not reach the desktop.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    m_form->show();
    m_about->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    const QPoint before = m_about->pos();
    clickAt(m_about, geometry.center());
    // Taken off before the comparisons, since a failed QCOMPARE returns from the test at once.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);

    // One click must open one address, and the window must not take it for a drag.
    QCOMPARE(catcher.urls, QList<QUrl>{url});
    QCOMPARE(m_about->pos(), before);
}

void AboutTest::addressesShownAreTheOnesOpened()
{
    m_form->show();
    m_about->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QCOMPARE(m_about->findChild<QLabel *>("EmailText")->text(),
             QString::fromLatin1(BuildSettings::authorEmail));
    // The site is shown as its host alone, while a click opens the full address.
    QCOMPARE(m_about->findChild<QLabel *>("SiteText")->text(),
             QUrl(QString::fromLatin1(BuildSettings::siteUrl)).host());
}

// F1 opens it with no link focused, so none shows a frame; Tab goes from link to link, Enter
// follows the focused one and Escape closes the window.
void AboutTest::keyboardOpensFollowsAndCloses()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    QStringList focused;
    bool closedByEscape = false;
    // F1 holds up the caller as the About button does, so the keys are sent from a timer. The
    // focus starts on the window itself, and two Tabs take it to Label4 and then to Label1, whose
    // address Enter opens.
    QTimer::singleShot(0, this, [&] {
        QTRY_COMPARE(QApplication::activeWindow(), m_about);
        focused << QApplication::focusWidget()->objectName();
        for (int tab = 0; tab < 2; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused << QApplication::focusWidget()->objectName();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closedByEscape = !m_about->isVisible();
        // Without this, a failed Escape would leave the modal loop running and the test would not
        // end.
        if (!closedByEscape)
            m_about->reject();
    });
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");

    QCOMPARE(focused, QStringList({"TForm2", "Label4", "Label1"}));
    QCOMPARE(
        catcher.urls,
        QList<QUrl>{QUrl(
            QStringLiteral("mailto:%1").arg(QString::fromLatin1(BuildSettings::authorEmail)))});
    QVERIFY(closedByEscape);
}

// A compositor without modal windows may activate the main window while the About window is
// shown, as KWin does when the program is restored: the About window takes the keyboard back.
void AboutTest::keepsTheKeyboardWhenTheMainWindowIsActivated()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_about->open();
    QTRY_COMPARE(QApplication::activeWindow(), m_about);
    QObject watching;
    QList<QWindow *> focused;
    connect(qApp, &QGuiApplication::focusWindowChanged, &watching,
            [&](QWindow *window) { focused << window; });
    // The record of focus changes proves that the main window did get the keyboard for a moment;
    // without it the last comparison could pass before the activation took place.
    m_form->activateWindow();
    QTRY_VERIFY(focused.contains(m_form->windowHandle()));
    QTRY_COMPARE(QApplication::activeWindow(), m_about);
    m_about->reject();
}

// A main of its own lets Startup::setUp run after the application object exists and before init
// makes the first main window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setUp(app);
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
