#include "monitorlayout.h"

#include "xcb/xcbreply.h"

#include <xcb/randr.h>

MonitorLayout::MonitorLayout(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
    // A request of an extension the server lacks would close the connection.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return;
    const auto version = xcbReply(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    m_namesMonitors = version && (version->major_version > 1 || version->minor_version >= 5);
}

QRect MonitorLayout::monitorAt(const QPoint &point) const
{
    if (!m_namesMonitors)
        return {};
    const auto reply = xcbReply(xcb_randr_get_monitors_reply(
        m_connection, xcb_randr_get_monitors(m_connection, m_root, true), nullptr));
    if (!reply)
        return {};
    for (auto monitors = xcb_randr_get_monitors_monitors_iterator(reply.get()); monitors.rem;
         xcb_randr_monitor_info_next(&monitors)) {
        const xcb_randr_monitor_info_t *monitor = monitors.data;
        const QRect rect(monitor->x, monitor->y, monitor->width, monitor->height);
        if (rect.contains(point))
            return rect;
    }
    return {};
}
