#include "pickerchoice.h"

namespace PickerChoice {

bool isKnown(std::string_view forced)
{
    return forced.empty() || forced == "x11" || forced == "portal" || forced == "windows" ||
           forced == "none";
}

Backend choose(const Session &session)
{
    if (session.forced == "x11")
        return session.x11Built ? Backend::X11 : Backend::None;
    const Backend portal = session.windowsBuilt ? Backend::None : Backend::Portal;
    if (session.forced == "portal")
        return portal;
    if (session.forced == "none")
        return Backend::TurnedOff;
    if (session.forced == "windows" || session.platform == "windows")
        return session.windowsBuilt ? Backend::Windows : Backend::None;
    // Not forced, or forced by a name that is none of the above: the usual choice.
    if (session.x11Built && session.platform == "xcb" && !session.waylandSession)
        return Backend::X11;
    return portal;
}

} // namespace PickerChoice
