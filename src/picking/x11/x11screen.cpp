/*
 * Answers questions about an X screen by passing them on: pixels to ScreenPixels, monitors to
 * MonitorLayout and, where built in and asked for, colour profiles to MonitorProfiles. The pointer
 * alone is queried here.
 */
#include "x11screen.h"

#include "monitorlayout.h"
#include "screenpixels.h"
#include "xcb/xcbreply.h"
#ifdef TINTORA_DISPLAY_PROFILES
#include "monitorprofiles.h"
#endif

X11Screen::X11Screen(xcb_connection_t *connection, xcb_screen_t *screen,
                     [[maybe_unused]] bool applyProfiles)
    : m_connection(connection), m_root(screen->root),
      m_pixels(std::make_unique<ScreenPixels>(connection, screen)),
      m_monitors(std::make_unique<MonitorLayout>(connection, screen->root))
{
#ifdef TINTORA_DISPLAY_PROFILES
    if (applyProfiles)
        m_profiles = std::make_unique<MonitorProfiles>(connection, screen, *m_monitors);
#endif
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs in
// order to delete them.
X11Screen::~X11Screen() = default;

bool X11Screen::isReadable() const
{
    return m_pixels->isReadable();
}

QPoint X11Screen::pointer() const
{
    const auto reply = xcbReply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
}

// The whole screen where the server names no monitor at the point.
QRect X11Screen::monitorAt(const QPoint &point) const
{
    const QRect root = m_pixels->bounds();
    // Clipped to the root window's present size; an empty result, whether from no monitor or from
    // no overlap, gives the whole root.
    const QRect monitor = m_monitors->monitorAt(point) & root;
    return monitor.isEmpty() ? root : monitor;
}

QImage X11Screen::read(const QRect &area) const
{
    return m_pixels->read(area);
}

#ifdef TINTORA_DISPLAY_PROFILES
const DisplayProfile *X11Screen::profileAt(const QPoint &point) const
{
    return m_profiles ? m_profiles->at(point) : nullptr;
}
#endif
