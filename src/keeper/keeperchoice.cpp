/*
 * Picks the keeper's display from plain values alone, reading neither the environment nor a
 * display. A forced name is settled first, then the platform, then the compositor, and the first
 * matching test returns.
 */
#include "keeperchoice.h"

namespace KeeperChoice {

bool isKnown(std::string_view forced)
{
    return forced.empty() || forced == "x11" || forced == "wayland" || forced == "none";
}

Display choose(const Session &session)
{
    if (session.forced == "x11")
        return session.x11Built ? Display::X11 : Display::None;
    if (session.forced == "wayland")
        return session.waylandBuilt ? Display::Wayland : Display::None;
    // Takes in "none" and unknown names alike, so a mistyped name never falls through to the
    // automatic choice.
    if (!session.forced.empty())
        return Display::None;
    const bool xcb = session.platform == "xcb";
    if (!xcb && session.platform.substr(0, 7) != "wayland")
        return Display::None;
    if (xcb && !session.waylandSession)
        return session.x11Built ? Display::X11 : Display::None;
    if (session.compositorKeepsCopies)
        return Display::None;
    if (session.waylandBuilt)
        return Display::Wayland;
    // Reached where no Wayland keeper is built: an Xwayland program falls back to X11.
    return xcb && session.x11Built ? Display::X11 : Display::None;
}

const char *argumentFor(Display display)
{
    switch (display) {
    case Display::X11:
        return "x11";
    case Display::Wayland:
        return "wayland";
    case Display::None:
        break;
    }
    return nullptr;
}

} // namespace KeeperChoice
