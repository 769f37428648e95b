#pragma once

#include <QPoint>
#include <QRect>

#include <xcb/xcb.h>

// The monitors of an X screen, asked of the X server each time: after a monitor changed its mode
// Qt's screens may keep its old size.
class MonitorLayout
{
public:
    MonitorLayout(xcb_connection_t *connection, xcb_window_t root);

    // The monitor showing a point, in the screen's own pixels; empty where the server names none
    // there, or names no monitors at all (before RandR 1.5).
    QRect monitorAt(const QPoint &point) const;

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_namesMonitors = false;
};
