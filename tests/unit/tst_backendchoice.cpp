/*
 * Feeds tables of described sessions to PickerChoice, KeeperChoice and DesktopName and compares
 * each answer with the one its row expects. A method ending in _data fills the table, and QTest
 * then runs the method of the same name once per row, which fetches the cells by column name.
 * Sessions exist here only as strings and flags, so no display, compositor or portal has to be
 * running.
 */
#include "core/desktopname.h"
#include "keeper/keeperchoice.h"
#include "picking/pickerchoice.h"

#include <QTest>

using Picker = PickerChoice::Backend;
using Keeper = KeeperChoice::Display;
// QTest stores table cells by meta type, so both enums are declared as such before a column or
// QFETCH uses them.
Q_DECLARE_METATYPE(Picker)
Q_DECLARE_METATYPE(Keeper)

// Which back end each kind of session gets, and what forcing one does.
class BackendChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void picker_data();
    void picker();
    void keeper_data();
    void keeper();
    void unknownNames();
    void gnomeDesktop_data();
    void gnomeDesktop();
};

// Cells fill the columns in the order these were added, so a new column needs a value at the same
// place in every row. String literals go in as QString.
void BackendChoiceTest::picker_data()
{
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("x11Built");
    QTest::addColumn<bool>("windowsBuilt");
    QTest::addColumn<Picker>("backend");

    QTest::newRow("X11 session") << ""
                                 << "xcb" << false << true << false << Picker::X11;
    // Differs from the row above only in waylandSession, and that alone moves the answer from X11
    // to Portal.
    QTest::newRow("X11 program in a Wayland session")
        << ""
        << "xcb" << true << true << false << Picker::Portal;
    QTest::newRow("Wayland program") << ""
                                     << "wayland" << true << true << false << Picker::Portal;
    QTest::newRow("X11 without X11 picking built")
        << ""
        << "xcb" << false << false << false << Picker::Portal;
    QTest::newRow("offscreen") << ""
                               << "offscreen" << false << true << false << Picker::Portal;
    QTest::newRow("portal forced on X11") << "portal"
                                          << "xcb" << false << true << false << Picker::Portal;
    // Forcing beats the session: the same values with nothing forced give Portal.
    QTest::newRow("x11 forced in a Wayland session")
        << "x11"
        << "xcb" << true << true << false << Picker::X11;
    // A forced picker that is not built gives None, not the Portal that an unforced session
    // without X11 picking falls back to.
    QTest::newRow("x11 forced but not built") << "x11"
                                              << "xcb" << false << false << false << Picker::None;
    // TurnedOff is kept apart from None: the first is asked for, the second means that no picker
    // fits.
    QTest::newRow("none forced") << "none"
                                 << "xcb" << false << true << false << Picker::TurnedOff;
    QTest::newRow("unknown name, the usual choice")
        << "gdi"
        << "xcb" << false << true << false << Picker::X11;
    // Names are matched by case. If "X11" counted as x11, this Wayland session would get X11;
    // Portal shows that the name was ignored.
    QTest::newRow("a name in upper case, the usual choice")
        << "X11"
        << "xcb" << true << true << false << Picker::Portal;
    QTest::newRow("unknown name on Windows")
        << "Windows"
        << "windows" << false << false << true << Picker::Windows;
    QTest::newRow("Windows") << ""
                             << "windows" << false << false << true << Picker::Windows;
    // With windowsBuilt set there is no fallback to Portal, which the offscreen row without it
    // gets.
    QTest::newRow("Windows, offscreen") << ""
                                        << "offscreen" << false << false << true << Picker::None;
    QTest::newRow("portal forced on Windows")
        << "portal"
        << "windows" << false << false << true << Picker::None;
    QTest::newRow("windows forced but not built")
        << "windows"
        << "xcb" << false << true << false << Picker::None;
    QTest::newRow("none forced on Windows")
        << "none"
        << "windows" << false << false << true << Picker::TurnedOff;
}

void BackendChoiceTest::picker()
{
    QFETCH(QString, forced);
    QFETCH(QString, platform);
    QFETCH(bool, waylandSession);
    QFETCH(bool, x11Built);
    QFETCH(bool, windowsBuilt);
    QFETCH(Picker, backend);
    const std::string forcedName = forced.toStdString();
    const std::string platformName = platform.toStdString();
    // The last three values are all bools, so a swapped pair would still compile; keep them in
    // this order.
    QCOMPARE(
        PickerChoice::choose({forcedName, platformName, waylandSession, x11Built, windowsBuilt}),
        backend);
}

// Each row carries two expected answers for one session, one for each set of keepers built, so
// that the fallback is checked beside the first choice.
void BackendChoiceTest::keeper_data()
{
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("compositorKeeps");
    QTest::addColumn<Keeper>("display");       // both kinds of keeper built
    QTest::addColumn<Keeper>("x11KeeperOnly"); // only the X11 keeper built

    // On X11 the keeper runs beside a clipboard manager too: it hands the text over itself.
    QTest::newRow("X11") << ""
                         << "xcb" << false << false << Keeper::X11 << Keeper::X11;
    QTest::newRow("Wayland") << ""
                             << "wayland" << true << false << Keeper::Wayland << Keeper::None;
    QTest::newRow("Wayland through EGL")
        << ""
        << "wayland-egl" << true << false << Keeper::Wayland << Keeper::None;
    // Only compositorKeeps differs from the plain Wayland row, and it is enough to make a keeper
    // needless.
    QTest::newRow("Wayland where the compositor keeps copies")
        << ""
        << "wayland" << true << true << Keeper::None << Keeper::None;
    // KWin lets no X11 program take the clipboard while no X11 window is active.
    QTest::newRow("X11 client on Xwayland")
        << ""
        << "xcb" << true << false << Keeper::Wayland << Keeper::X11;
    QTest::newRow("X11 client on Xwayland where the compositor keeps copies")
        << ""
        << "xcb" << true << true << Keeper::None << Keeper::None;
    // Forcing overrides compositorKeeps, but it can't supply a keeper that isn't built, hence None
    // in the last column.
    QTest::newRow("wayland forced there")
        << "wayland"
        << "wayland" << true << true << Keeper::Wayland << Keeper::None;
    QTest::newRow("x11 forced on Xwayland") << "x11"
                                            << "xcb" << true << false << Keeper::X11 << Keeper::X11;
    QTest::newRow("offscreen") << ""
                               << "offscreen" << false << false << Keeper::None << Keeper::None;
    QTest::newRow("offscreen in a Wayland session")
        << ""
        << "offscreen" << true << false << Keeper::None << Keeper::None;
    QTest::newRow("none forced") << "none"
                                 << "wayland" << true << false << Keeper::None << Keeper::None;
    // Unlike the picker, which ignores an unknown name, the keeper answers None; the same session
    // with nothing forced gets X11.
    QTest::newRow("unknown name") << "clipboard"
                                  << "xcb" << false << false << Keeper::None << Keeper::None;
}

void BackendChoiceTest::keeper()
{
    QFETCH(QString, forced);
    QFETCH(QString, platform);
    QFETCH(bool, waylandSession);
    QFETCH(bool, compositorKeeps);
    QFETCH(Keeper, display);
    QFETCH(Keeper, x11KeeperOnly);
    const std::string forcedName = forced.toStdString();
    const std::string platformName = platform.toStdString();
    // The last two flags say whether the X11 and the Wayland keeper are built, in that order.
    QCOMPARE(KeeperChoice::choose(
                 {forcedName, platformName, waylandSession, compositorKeeps, true, true}),
             display);
    QCOMPARE(KeeperChoice::choose(
                 {forcedName, platformName, waylandSession, compositorKeeps, true, false}),
             x11KeeperOnly);
    // A keeper this build lacks is never chosen, forced or not.
    QCOMPARE(KeeperChoice::choose(
                 {forcedName, platformName, waylandSession, compositorKeeps, false, false}),
             Keeper::None);
    // Compares two truth values, so it fails both when a real keeper has no argument and when None
    // has one.
    QCOMPARE(KeeperChoice::argumentFor(display) == nullptr, display == Keeper::None);
}

void BackendChoiceTest::unknownNames()
{
    // The empty string, which forces nothing, must count as known. The name doubles as the failure
    // message, to tell which turn of the loop failed.
    for (const char *name : {"", "x11", "portal", "windows", "none"})
        QVERIFY2(PickerChoice::isKnown(name), name);
    for (const char *name : {"", "x11", "wayland", "none"})
        QVERIFY2(KeeperChoice::isKnown(name), name);
    // "wayland" is a keeper's name but no picker's, and " x11" shows that spaces are not trimmed.
    for (const char *name : {"X11", "wayland", " x11", "gdi"})
        QVERIFY2(!PickerChoice::isKnown(name), name);
    QVERIFY(!KeeperChoice::isKnown("portal"));
}

// The value is a colon-separated list in which one whole name must be GNOME, in either case.
// "GNOME-Classic:GNOME" passes by its second name, while "GNOME-Flashback" alone fails, so
// matching a prefix would be wrong.
void BackendChoiceTest::gnomeDesktop_data()
{
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<bool>("gnome");

    QTest::newRow("GNOME") << "GNOME" << true;
    QTest::newRow("Ubuntu's") << "ubuntu:GNOME" << true;
    QTest::newRow("GNOME Classic") << "GNOME-Classic:GNOME" << true;
    QTest::newRow("lower case") << "gnome" << true;
    QTest::newRow("KDE") << "KDE" << false;
    QTest::newRow("only like GNOME") << "GNOME-Flashback" << false;
    QTest::newRow("empty names") << "::" << false;
    QTest::newRow("unset") << "" << false;
}

void BackendChoiceTest::gnomeDesktop()
{
    QFETCH(QString, currentDesktop);
    QFETCH(bool, gnome);
    QCOMPARE(DesktopName::isGnome(currentDesktop.toStdString()), gnome);
}

// Runs the tests without an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(BackendChoiceTest)
#include "tst_backendchoice.moc"
