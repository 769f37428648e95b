#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

#include <xcb/randr.h>
#include <xcb/xcb.h>

// The monitors of an X screen, asked of the X server each time: after a monitor changed its mode
// Qt's screens may keep its old size.
class MonitorLayout
{
public:
    struct Monitor
    {
        QRect area; // in the screen's own pixels
        xcb_atom_t name;
        std::vector<xcb_randr_output_t> outputs;
    };

    MonitorLayout(xcb_connection_t *connection, xcb_window_t root);

    // The monitors as the server has them now, the primary first and the others in the order
    // Xinerama numbers them; none where the server names no monitors (before RandR 1.5).
    std::vector<Monitor> monitors() const;

    // The monitor showing a point, in the screen's own pixels; empty where the server names none
    // there, or names no monitors at all.
    QRect monitorAt(const QPoint &point) const;

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_namesMonitors = false;
};
