/*
 * Watches one window and, in X11 builds, writes four zero extents as a property of its native
 * window whenever the native id changes.
 */
#include "ownframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef TINTORA_SKIN_X11
#include "xcb/xcbreply.h"

#include <xcb/xcb.h>

#include <cstdint>
#endif

OwnFrame::OwnFrame(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool OwnFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A native window made anew has none of the old one's properties, so a single declaration at
    // construction would not last.
    if (watched == m_window && event->type() == QEvent::WinIdChange)
        declare();
    return false;
}

// The frame extents, left, right, top and bottom, all none.
void OwnFrame::declare()
{
#ifdef TINTORA_SKIN_X11
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null where Qt runs on another platform, such as Wayland.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    constexpr char name[] = "_GTK_FRAME_EXTENTS";
    // The length leaves out the closing zero: 18 characters of an array of 19.
    const auto atom = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr));
    if (!atom)
        return;
    const std::uint32_t none[4] = {0, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(m_window->internalWinId()),
                        atom->atom, XCB_ATOM_CARDINAL, 32, 4, none);
#endif
}
