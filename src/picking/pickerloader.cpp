/*
 * Gathers what the environment, Qt's platform name and the build's macros say, has PickerChoice
 * decide, and creates the matching Picker under the given parent. Only back ends compiled in have
 * a branch in load(); a choice without one falls through to NullPicker, so the caller gets a
 * picker either way.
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

#include <QGuiApplication>

#include <string>

namespace PickerLoader {

namespace {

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
    // Session holds string views, so these two strings must stay alive until choose() returns.
    const std::string forced = qEnvironmentVariable("TINTORA_PICKER").toStdString();
    const std::string platform = QGuiApplication::platformName().toStdString();
    const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                                qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    if (!PickerChoice::isKnown(forced))
        qWarning("TINTORA_PICKER: no back end of that name (x11, portal, windows or none)");
    return PickerChoice::choose({forced, platform, waylandSession, x11Built, windowsBuilt});
}

} // namespace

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
        return new WindowsPicker(parent);
#endif
    // Also reached for Portal in a build without TINTORA_PORTAL_PICKING, since choose() is not
    // told whether the portal was built.
    return new NullPicker(parent);
}

} // namespace PickerLoader
