/*
 * Reads the ICC profile of each monitor once, in the constructor, and afterwards answers lookups
 * by point from memory. For a monitor of the layout the bytes come from its RandR outputs or,
 * failing that, from a root window property chosen by the monitor's place in the list; bytes that
 * were found are then parsed. With no monitors listed, a single entry covers the whole screen. The
 * _ICC_PROFILE atom is looked up before anything else, since both ways of reading depend on it. A
 * property that cannot be fetched counts as no profile.
 */
#include "monitorprofiles.h"

#include "core/quoting.h"
#include "xcb/xcbreply.h"

#include <QCoreApplication>

#include <cstdio>
#include <limits>

namespace {

// The longest property asked for, in the 32-bit units of the protocol: more than any profile.
constexpr std::uint32_t wholeProperty = std::numeric_limits<std::uint32_t>::max() / 4;

// The true is only_if_exists: the server makes no atom for a name that nobody has used yet.
// XCB_NONE therefore means that no property of that name can exist, or that the request failed.
xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    const auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, name.size(), name.constData()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::string atomName(xcb_connection_t *connection, xcb_atom_t atom)
{
    const auto reply =
        xcbReply(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (!reply)
        return {};
    // The name in the reply has no terminating null, so its length must be passed along.
    return {xcb_get_atom_name_name(reply.get()),
            std::size_t(xcb_get_atom_name_name_length(reply.get()))};
}

} // namespace

MonitorProfiles::MonitorProfiles(xcb_connection_t *connection, const xcb_screen_t *screen,
                                 const MonitorLayout &layout)
    : m_connection(connection), m_profileAtom(atom(connection, "_ICC_PROFILE"))
{
    readMonitors(screen->root, layout);
    if (!m_monitors.empty())
        return;
    // Without RandR's monitors the screen is one monitor, the first.
    const QByteArray bytes = rootProfile(screen->root, 0);
    Monitor whole{{0, 0, screen->width_in_pixels, screen->height_in_pixels}, std::nullopt};
    if (!bytes.isEmpty())
        whole.profile = readProfile(
            bytes, QCoreApplication::translate("MonitorProfiles", "экрана").toStdString());
    m_monitors.push_back(std::move(whole));
}

// Where areas overlap, as on mirrored monitors, the first in the layout's order decides, even if
// it has no profile. The result points into m_monitors, which is filled only in the constructor,
// so it stays good as long as this object lives.
const DisplayProfile *MonitorProfiles::at(const QPoint &nativePoint) const
{
    for (const Monitor &monitor : m_monitors) {
        if (monitor.area.contains(nativePoint))
            return monitor.profile ? &*monitor.profile : nullptr;
    }
    return nullptr;
}

void MonitorProfiles::readMonitors(xcb_window_t root, const MonitorLayout &layout)
{
    // Counts every listed monitor, including those whose output had a profile: the third asks for
    // _ICC_PROFILE_2 whatever the first two had.
    int index = 0;
    for (const MonitorLayout::Monitor &listed : layout.monitors()) {
        Monitor monitor{listed.area, std::nullopt};
        QByteArray bytes = outputProfile(listed.outputs);
        if (bytes.isEmpty())
            bytes = rootProfile(root, index);
        // An output's profile that is there but does not parse is not replaced by the root
        // window's: that one is tried only when the output gave no bytes.
        if (!bytes.isEmpty())
            monitor.profile =
                readProfile(bytes, QCoreApplication::translate("MonitorProfiles", "монитора «%1»")
                                       .arg(QString::fromStdString(
                                           Quoting::quoted(atomName(m_connection, listed.name))))
                                       .toStdString());
        m_monitors.push_back(std::move(monitor));
        ++index;
    }
}

QByteArray MonitorProfiles::rootProfile(xcb_window_t root, int index) const
{
    const xcb_atom_t property =
        index == 0 ? m_profileAtom
                   : atom(m_connection, "_ICC_PROFILE_" + QByteArray::number(index));
    // XCB_NONE is no valid property name, and asking for it would only bring back an error.
    if (property == XCB_NONE)
        return {};
    const auto reply = xcbReply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, false, root, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, wholeProperty),
                               nullptr));
    // An unset property still gets a reply, with format 0, so this turns away both that and items
    // of 16 or 32 bits.
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

QByteArray MonitorProfiles::outputProfile(const std::vector<xcb_randr_output_t> &outputs) const
{
    if (m_profileAtom == XCB_NONE)
        return {};
    for (const xcb_randr_output_t output : outputs) {
        // The last two arguments leave the property in place after reading and ask for its current
        // value, not a pending one.
        const auto reply = xcbReply(xcb_randr_get_output_property_reply(
            m_connection,
            xcb_randr_get_output_property(m_connection, output, m_profileAtom,
                                          XCB_GET_PROPERTY_TYPE_ANY, 0, wholeProperty, false,
                                          false),
            nullptr));
        if (reply && reply->format == 8 && reply->num_items > 0)
            return {reinterpret_cast<const char *>(xcb_randr_get_output_property_data(reply.get())),
                    int(reply->num_items)};
    }
    return {};
}

std::optional<DisplayProfile> MonitorProfiles::readProfile(const QByteArray &bytes,
                                                           const std::string &whose)
{
    std::optional<DisplayProfile> profile =
        DisplayProfile::fromIcc({bytes.constData(), std::size_t(bytes.size())});
    // Only a profile that was found and failed to parse is reported; a monitor without one is
    // passed over in silence.
    if (!profile)
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "MonitorProfiles",
                                        "tintora: цветовой профиль %1 не читается; его пиксели "
                                        "берутся как есть.")
                                        .arg(QString::fromStdString(whose))));
    return profile;
}
