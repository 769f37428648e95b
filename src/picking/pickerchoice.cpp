/*
 * Turns the session's facts into one back end through tests in a fixed order, keeping no state: a
 * forced name is settled first, and detection runs only when nothing is forced.
 */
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
    if (session.forced == "windows" || (session.forced.empty() && session.platform == "windows"))
        return session.windowsBuilt ? Backend::Windows : Backend::None;
    if (!session.forced.empty())
        return Backend::None;
    // An X11 program inside a Wayland session also has platform xcb, so waylandSession is what
    // sends it to the portal.
    if (session.x11Built && session.platform == "xcb" && !session.waylandSession)
        return Backend::X11;
    return portal;
}

} // namespace PickerChoice
