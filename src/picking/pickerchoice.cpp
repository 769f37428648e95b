#include "pickerchoice.h"

namespace PickerChoice {

bool isKnown(std::string_view forced)
{
    return forced.empty() || forced == "x11" || forced == "portal" || forced == "none";
}

Backend choose(const Session &session)
{
    if (session.forced == "x11")
        return session.x11Built ? Backend::X11 : Backend::None;
    if (session.forced == "portal")
        return Backend::Portal;
    if (!session.forced.empty())
        return Backend::None;
    if (session.x11Built && session.platform == "xcb" && !session.waylandSession)
        return Backend::X11;
    return Backend::Portal;
}

} // namespace PickerChoice
