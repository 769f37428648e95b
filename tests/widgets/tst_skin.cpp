/*
 * Checks the look and mouse behaviour of the main window by building a real form, sending it
 * synthetic mouse events and comparing grabbed pixels, positions and texts with expected values.
 * Qt Test calls init and cleanup around each data row, so a form lives for one row only. A slot
 * ending in _data fills the table that the slot of the same name fetches from. main runs
 * Startup::setUp after creating the application and before the first test.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "buildsettings.h"
#include "shell/startup.h"
#include "skin/glyph.h"
#include "skin/hotspotlabel.h"
#include "skin/mouselabel.h"
#include "skin/pixels.h"
#include "skin/tooltiptiming.h"
#include "testhelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSlider>
#include <QTest>

#include <memory>

class SkinTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mouseOrder_data();
    void mouseOrder();
    void pressedLookAndSlidingOff();
    void closeClickClosesTheWindow();
    void dragSurfacesMoveTheWindow_data();
    void dragSurfacesMoveTheWindow();
    void logoHotSpotOpensTheSite();
    void hotSpotIsInvisibleAndSizedByItsCaption();
    void toolTips();
    void stackingOrder();
    void programMetadata();
    void glyphsAreWholePixelBlocks_data();
    void glyphsAreWholePixelBlocks();
    void picturesAreTheCommittedOnes_data();
    void picturesAreTheCommittedOnes();

private:
    // Renders the area from the form and its children instead of reading the screen, so it also
    // works once the form is hidden.
    QImage shot(const QRect &area) const { return m_form->grab(area).toImage(); }

    std::unique_ptr<TForm1> m_form;
    // Belongs to the form and dies with it; init looks it up again for each new form.
    TForm2 *m_about = nullptr;
};

void SkinTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = m_form->findChild<TForm2 *>();
    m_form->move(100, 100);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void SkinTest::cleanup()
{
    // Runs after a failed check too, so the next row doesn't meet a leftover window.
    m_form.reset();
}

void SkinTest::mouseOrder_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releasePoint");
    QTest::addColumn<QString>("events");

    // Points are in the coordinates of the 9 by 9 label, so 4, 4 is its middle and 60, 60 is
    // outside. A full left click reports the click between down and up; releasing outside or using
    // the right button drops just the click.
    QTest::newRow("left click") << Qt::LeftButton << QPoint(4, 4) << "down click up";
    QTest::newRow("left released outside") << Qt::LeftButton << QPoint(60, 60) << "down up";
    QTest::newRow("right click") << Qt::RightButton << QPoint(4, 4) << "down up";
}

void SkinTest::mouseOrder()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releasePoint);
    QFETCH(QString, events);

    QWidget window;
    window.resize(100, 100);
    auto *label = new MouseLabel(&window);
    label->setGeometry(10, 10, 9, 9);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList seen;
    connect(label, &MouseLabel::mouseDown, [&] { seen << "down"; });
    connect(label, &MouseLabel::clicked, [&] { seen << "click"; });
    connect(label, &MouseLabel::mouseUp, [&] { seen << "up"; });

    QTest::mousePress(label, button, {}, QPoint(4, 4));
    QTest::mouseRelease(label, button, {}, releasePoint);
    QCOMPARE(seen.join(' '), events);
}

void SkinTest::pressedLookAndSlidingOff()
{
    const QRect close(229, 6, 9, 9);
    const QImage normal = shot(close);
    // The black glyph serves as a mask: where it has ink the pressed button must be black,
    // elsewhere the pixel must match the unpressed picture. The loop reads the grab as 9 by 9
    // pixels, which holds at a device pixel ratio of 1.
    const QImage black = Skin::glyphImage(Skin::Glyph::Close, Qt::black, 1);

    pressAt(m_form.get(), close.center());
    const QImage pressed = shot(close);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (black.pixelColor(x, y).alpha())
                QCOMPARE(pressed.pixelColor(x, y), QColor(Qt::black));
            else
                QCOMPARE(pressed.pixelColor(x, y), normal.pixelColor(x, y));
        }
    }

    // Slid off before the release: only the look comes back, the window stays.
    releaseAt(m_form.get(), close.center(), QPoint(120, 170));
    QVERIFY(m_form->isVisible());
    QCOMPARE(shot(close), normal);
}

void SkinTest::closeClickClosesTheWindow()
{
    const QRect close(229, 6, 9, 9);
    const QImage normal = shot(close);
    clickAt(m_form.get(), close.center());
    // Closing has to hide the form and not destroy it, because m_form still owns it and the grab
    // below uses it.
    QVERIFY(!m_form->isVisible());
    QCOMPARE(shot(close), normal);
}

void SkinTest::dragSurfacesMoveTheWindow_data()
{
    QTest::addColumn<QPoint>("pressPoint");
    QTest::addColumn<bool>("moves");

    QTest::newRow("background") << QPoint(120, 170) << true;
    QTest::newRow("letter R") << QPoint(13, 40) << true;
    QTest::newRow("letter G") << QPoint(13, 64) << true;
    QTest::newRow("letter B") << QPoint(13, 89) << true;
    QTest::newRow("Web-цвет label") << QPoint(130, 119) << true;
    QTest::newRow("swatch") << QPoint(50, 120) << true;
    QTest::newRow("slider") << QPoint(200, 44) << false;
    QTest::newRow("field") << QPoint(35, 42) << false;
    QTest::newRow("code field") << QPoint(200, 121) << false;
    QTest::newRow("logo hot spot") << QPoint(180, 202) << false;
}

// Without a window manager the window follows the pointer itself.
void SkinTest::dragSurfacesMoveTheWindow()
{
    QFETCH(QPoint, pressPoint);
    QFETCH(bool, moves);

    const QPoint start = m_form->pos();
    // childAt gives null where no child lies, but Image1 spans the whole 244 by 209 form, so each
    // point in the table hits a widget. The events go straight to that widget, hence the mapping
    // to its own coordinates.
    QWidget *surface = m_form->childAt(pressPoint);
    const QPoint local = surface->mapFrom(m_form.get(), pressPoint);
    QTest::mousePress(surface, Qt::LeftButton, {}, local);
    QTest::mouseMove(surface, local + QPoint(30, 20));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, local + QPoint(30, 20));
    // From 100, 100 a drag ends at 130, 120. Once the window has moved, the same local release
    // point lies 30, 20 further on the screen, and the release must not add that as a second step.
    QCOMPARE(m_form->pos(), moves ? start + QPoint(30, 20) : start);
}

void SkinTest::logoHotSpotOpensTheSite()
{
    // Stands in for the browser: QDesktopServices calls its open slot for both schemes, so the
    // click opens no page.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");

    clickAt(m_form.get(), QPoint(180, 202));
    // Both handlers go before the checks, since a failing QCOMPARE returns at once and would skip
    // the removal.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");

    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromLatin1(BuildSettings::siteUrl))});
    QVERIFY(catcher.urls.first().path().endsWith('/'));
}

void SkinTest::hotSpotIsInvisibleAndSizedByItsCaption()
{
    auto *logo = m_form->findChild<HotSpotLabel *>("Label4");
    QCOMPARE(logo->geometry(), QRect(136, 196, 105, 13));
    QCOMPARE(logo->sizeHint(), QSize(105, 13));
    QCOMPARE(logo->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(logo->toolTip().isEmpty());

    // Getting the same pixels with the label hidden shows that it paints nothing. geometry() keeps
    // its value while hidden, so both grabs cover the same area.
    const QImage withHotSpot = shot(logo->geometry());
    logo->hide();
    QCOMPARE(shot(logo->geometry()), withHotSpot);
}

void SkinTest::toolTips()
{
    QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    const QList<QPair<QString, QString>> hints = {
        {"Image2", "Закрыть"}, {"Image4", "Свернуть"}, {"Image6", "О программе..."}};
    for (const auto &[name, hint] : hints) {
        auto *picture = m_form->findChild<QWidget *>(name);
        QCOMPARE(picture->toolTip(), hint);
        QCOMPARE(picture->toolTipDuration(), 2500);
    }
    for (const QString name : {"Image3", "Image5", "Image7"})
        QVERIFY(m_form->findChild<QWidget *>(name)->toolTip().isEmpty());
}

void SkinTest::stackingOrder()
{
    // children() lists widgets from bottom to top and is reordered when one is raised or lowered.
    // Windows owned by the form are skipped, as they don't stack inside it.
    QStringList order;
    for (QObject *child : m_form->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            order << widget->objectName();
    }
    // Image1 must come first: it fills the form, so a control beneath it would be covered and get
    // no mouse presses.
    QCOMPARE(order, QStringList({"Image1",    "Label1",    "Label2",    "Label3",    "Label7",
                                 "Image3",    "Image2",    "Label4",    "Image5",    "Image4",
                                 "Image7",    "Image6",    "Panel1",    "SpinEdit1", "SpinEdit2",
                                 "SpinEdit3", "TrackBar1", "TrackBar2", "TrackBar3", "Edit1"}));
    QCOMPARE(m_form->findChild<QWidget *>("Image1")->geometry(), QRect(0, 0, 244, 209));
}

void SkinTest::programMetadata()
{
    QCOMPARE(QApplication::applicationName(), "tintora");
    QCOMPARE(QApplication::applicationDisplayName(), "TINTORA");
    QCOMPARE(QApplication::applicationVersion(), "1.0.0.1");
    QCOMPARE(QApplication::organizationName(), "Ochrewick Studio");
    Startup::setIcon();
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
}

void SkinTest::glyphsAreWholePixelBlocks_data()
{
    QTest::addColumn<Skin::Glyph>("glyph");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("close") << Skin::Glyph::Close << QColor(98, 98, 98);
    QTest::newRow("minimise") << Skin::Glyph::Minimise << QColor(103, 102, 102);
    QTest::newRow("about") << Skin::Glyph::About << QColor(108, 108, 108);
}

void SkinTest::glyphsAreWholePixelBlocks()
{
    QFETCH(Skin::Glyph, glyph);
    QFETCH(QColor, ink);

    QCOMPARE(Skin::glyphInk(glyph), ink);
    const QImage single = Skin::glyphImage(glyph, ink, 1);
    const QImage doubled = Skin::glyphImage(glyph, ink, 2);
    QCOMPARE(doubled.size(), QSize(18, 18));
    // Each source pixel must become a 2 by 2 block: pixel 5, 17 of the doubled image equals pixel
    // 2, 8 of the single one. Smooth scaling would blend neighbours and break this.
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x)
            QCOMPARE(doubled.pixelColor(x, y), single.pixelColor(x / 2, y / 2));
    }
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QColor pixel = single.pixelColor(x, y);
            QVERIFY(pixel == ink || pixel.alpha() == 0);
        }
    }
}

void SkinTest::picturesAreTheCommittedOnes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"main", "main@2x", "about", "about@2x", "tintora"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The resources hold the pictures as pixels made at build time: they must be what assets/ has.
void SkinTest::picturesAreTheCommittedOnes()
{
    QFETCH(QString, name);

    QImage shown = Skin::readPixels(QStringLiteral(":/skin/%1.pixels").arg(name));
    const QImage committed(QStringLiteral(ASSETS_DIR "/%1.png").arg(name));
    QVERIFY(!shown.isNull());
    QVERIFY(!committed.isNull());
    // Read from a file, a "@2x" picture has its scale set; SkinPicture sets it on the pixels.
    shown.setDevicePixelRatio(committed.devicePixelRatio());
    // QImage equality fails for differing formats even when the colours match, so the PNG is
    // converted first.
    QCOMPARE(shown, committed.convertToFormat(shown.format()));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setUp(app);
    SkinTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skin.moc"
