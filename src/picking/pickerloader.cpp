/*
 * Makes the one picker that suits this session. The environment, Qt's platform name and the
 * build's macros are gathered here and handed to PickerChoice::choose(), whose answer load() turns
 * into an object. Back ends that were not built are left out by the preprocessor, and whatever
 * remains unmatched ends in a NullPicker.
 */
#include "pickerloader.h"

#include "null/nullpicker.h"
#include "pickerchoice.h"
#ifdef TINTORA_PORTAL_PICKING
#include "portal/portalpicker.h"
#endif
#ifdef TINTORA_WINDOWS_PICKING
#include "windows/windowspicker.h"
#endif
#ifdef TINTORA_X11_PICKING
#include "x11/screenpicker.h"
#endif

#include "core/quoting.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <utility>

namespace PickerLoader {

namespace {

// Passed to choose(), which names the X11 back end only where this is true, just as it names the
// Windows one only where windowsBuilt is.
constexpr bool x11Built =
#ifdef TINTORA_X11_PICKING
    true;
#else
    false;
#endif
constexpr bool windowsBuilt =
#ifdef TINTORA_WINDOWS_PICKING
    true;
#else
    false;
#endif

PickerChoice::Backend chooseForThisSession()
{
    const std::string forced = qEnvironmentVariable("TINTORA_PICKER").toStdString();
    const std::string platform = QGuiApplication::platformName().toStdString();
    const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                                qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    // Said at the first pick, not at every one.
    static bool unknownSaid = false;
    // The order matters: exchange() runs only for an unknown name, so a known one does not use up
    // the single message.
    if (!PickerChoice::isKnown(forced) && !std::exchange(unknownSaid, true))
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "PickerLoader",
                                        "tintora: TINTORA_PICKER=%1 — нет такого способа (x11, "
                                        "portal, windows, none); выбран обычный.")
                                        .arg(QString::fromStdString(Quoting::quoted(forced)))));
    // Session holds string views, so forced and platform have to be local strings that outlive
    // this call.
    return PickerChoice::choose({forced, platform, waylandSession, x11Built, windowsBuilt});
}

} // namespace

// The caller's parent owns the picker. applyProfiles goes unused in a build with neither X11 nor
// Windows picking, hence the attribute.
Picker *load([[maybe_unused]] bool applyProfiles, QObject *parent)
{
    const PickerChoice::Backend backend = chooseForThisSession();
#ifdef TINTORA_X11_PICKING
    if (backend == PickerChoice::Backend::X11)
        return new ScreenPicker(applyProfiles, parent);
#endif
#ifdef TINTORA_PORTAL_PICKING
    if (backend == PickerChoice::Backend::Portal)
        return new PortalPicker(parent);
#endif
#ifdef TINTORA_WINDOWS_PICKING
    if (backend == PickerChoice::Backend::Windows)
        return new WindowsPicker(applyProfiles, parent);
#endif
    // Reached for None and TurnedOff, and also for Portal in a build without it: choose() is not
    // told whether the portal was built.
    return new NullPicker(backend == PickerChoice::Backend::TurnedOff ? NullPicker::Why::TurnedOff
                                                                      : NullPicker::Why::NoWayHere,
                          parent);
}

} // namespace PickerLoader
