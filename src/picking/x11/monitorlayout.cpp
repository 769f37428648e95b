/*
 * Asks the X server through RandR which monitors it has. The constructor settles once whether the
 * server can list them; monitors() then makes a blocking request per call, and monitorAt()
 * searches that fresh list. A server that cannot list them, or a failed request, shows up as an
 * empty list or rectangle.
 */
#include "monitorlayout.h"

#include "xcb/xcbreply.h"

MonitorLayout::MonitorLayout(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
    // A request of an extension the server lacks would close the connection.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return;
    const auto version = xcbReply(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    // Versions 1.5 and 2.0 pass, 1.4 does not; a failed query counts as too old.
    m_namesMonitors = version && (version->major_version > 1 || version->minor_version >= 5);
}

std::vector<MonitorLayout::Monitor> MonitorLayout::monitors() const
{
    if (!m_namesMonitors)
        return {};
    const auto reply = xcbReply(xcb_randr_get_monitors_reply(
        m_connection, xcb_randr_get_monitors(m_connection, m_root, true), nullptr));
    if (!reply)
        return {};
    std::vector<Monitor> monitors;
    for (auto listed = xcb_randr_get_monitors_monitors_iterator(reply.get()); listed.rem;
         xcb_randr_monitor_info_next(&listed)) {
        const xcb_randr_monitor_info_t *info = listed.data;
        const xcb_randr_output_t *outputs = xcb_randr_monitor_info_outputs(info);
        // The outputs are copied because the pointer leads into the reply, which does not outlive
        // this call.
        monitors.push_back({{info->x, info->y, info->width, info->height},
                            info->name,
                            {outputs, outputs + xcb_randr_monitor_info_outputs_length(info)}});
    }
    return monitors;
}

QRect MonitorLayout::monitorAt(const QPoint &point) const
{
    // Where monitors overlap, as mirrored ones do, the first listed wins.
    for (const Monitor &monitor : monitors()) {
        if (monitor.area.contains(point))
            return monitor.area;
    }
    return {};
}
