/*
 * Gathers what the session says of itself, from two build macros, three environment variables and
 * Qt's platform name, and turns it into the keeper's first argument. The decision itself is left
 * to KeeperChoice, which gets plain values only.
 */
#include "keeperdisplay.h"

#include "core/desktopname.h"
#include "keeperchoice.h"

#include "core/quoting.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace KeeperDisplay {

const char *forThisSession()
{
    // Held in a local because Session only views the characters: the string has to outlive the
    // call to choose.
    const std::string forced = qEnvironmentVariable("TINTORA_CLIPBOARD_KEEPER").toStdString();
    // An unknown name is reported but does not return here: choose answers None for it, which ends
    // as null.
    if (!KeeperChoice::isKnown(forced))
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "KeeperDisplay",
                                        "tintora: TINTORA_CLIPBOARD_KEEPER=%1 — нет такого способа "
                                        "(x11, wayland, none); скопированное уйдёт вместе с "
                                        "TINTORA.")
                                        .arg(QString::fromStdString(Quoting::quoted(forced)))));
    const std::string platform = QGuiApplication::platformName().toStdString();
    // The compositor names itself to the programs it runs, Xwayland's too.
    const bool waylandSession =
        platform.starts_with("wayland") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // GNOME's compositor keeps a copied text itself, and offers no program the means to.
    const bool compositorKeeps =
        waylandSession && DesktopName::isGnome(qgetenv("XDG_CURRENT_DESKTOP").toStdString());
#ifdef TINTORA_KEEPER_X11
    constexpr bool x11Built = true;
#else
    constexpr bool x11Built = false;
#endif
#ifdef TINTORA_KEEPER_WAYLAND
    constexpr bool waylandBuilt = true;
#else
    constexpr bool waylandBuilt = false;
#endif
    // The values go in by position, so their order must follow Session's fields. With nothing
    // forced, both displays built, platform "xcb" and WAYLAND_DISPLAY=wayland-0, the result is
    // "wayland"; on GNOME the same session gives null.
    return KeeperChoice::argumentFor(KeeperChoice::choose(
        {forced, platform, waylandSession, compositorKeeps, x11Built, waylandBuilt}));
}

} // namespace KeeperDisplay
