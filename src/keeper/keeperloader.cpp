/*
 * Works out the keeper's argument from the environment, Qt's platform name and, on X11, a question
 * to the display about a clipboard manager. A name forced through the environment is checked first
 * and spares that question.
 */
#include "keeperloader.h"

#include "core/desktopname.h"
#include "keeperchoice.h"
#ifdef TINTORA_KEEPER_X11
#include "x11/clipboardmanager.h"
#endif

#include "core/quoting.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace KeeperLoader {

const char *displayForThisSession()
{
    // Session keeps views, not copies, so this string and platform below must live until choose
    // has returned.
    const std::string forced = qEnvironmentVariable("TINTORA_CLIPBOARD_KEEPER").toStdString();
    // The message stops nothing: the unknown name travels on to choose, which matches it to no
    // display and answers None.
    if (!KeeperChoice::isKnown(forced))
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "KeeperLoader",
                                        "tintora: TINTORA_CLIPBOARD_KEEPER=%1 — нет такого способа "
                                        "(x11, wayland, none); скопированное уйдёт вместе с "
                                        "TINTORA.")
                                        .arg(QString::fromStdString(Quoting::quoted(forced)))));
    // Qt knows its platform name only once the QGuiApplication exists, so this function has to be
    // called after that.
    const std::string platform = QGuiApplication::platformName().toStdString();
    // GNOME's compositor keeps a copied text itself, and offers no program the means to.
    bool managerRuns = platform.starts_with("wayland") &&
                       DesktopName::isGnome(qgetenv("XDG_CURRENT_DESKTOP").toStdString());
#ifdef TINTORA_KEEPER_X11
    // The question stands inside the macro because clipboardmanager.h is included only under it.
    // On "xcb" the value it overwrites is false, since that name does not start with "wayland".
    constexpr bool x11Built = true;
    // Asked only where the answer matters: it is a round trip to the X server.
    if (platform == "xcb" && forced.empty())
        managerRuns = ClipboardManager::runs();
#else
    constexpr bool x11Built = false;
#endif
#ifdef TINTORA_KEEPER_WAYLAND
    constexpr bool waylandBuilt = true;
#else
    constexpr bool waylandBuilt = false;
#endif
    return KeeperChoice::argumentFor(
        KeeperChoice::choose({forced, platform, managerRuns, x11Built, waylandBuilt}));
}

} // namespace KeeperLoader
