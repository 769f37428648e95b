/*
 * Owns the Wayland clipboard through the wlr data-control protocol and writes the text to each
 * program that pastes. The constructor connects; claim binds the globals, offers the text and
 * waits for the compositor's verdict; after that serveArrived, called whenever the descriptor is
 * readable, dispatches events to the static callbacks. These get the object back through their
 * data pointer and report the end of ownership through m_lost, which claim and serveArrived check.
 */
#include "waylandselection.h"

#include "keeper/keepermessage.h"
#include "keeper/textformats.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Writes all of the text, however much the reader takes at a time.
void writeAll(int fd, const std::string &text)
{
    // A pipe may take only part of the text at once, so written marks where the next write starts.
    // An interrupted write is tried again.
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t now = write(fd, text.data() + written, text.size() - written);
        if (now < 0 && errno == EINTR)
            continue;
        // The reader has gone or the write failed: the rest is dropped, and the caller still
        // closes the descriptor.
        if (now <= 0)
            return;
        written += size_t(now);
    }
}

} // namespace

WaylandSelection::WaylandSelection() : m_display(wl_display_connect(nullptr)) {}

WaylandSelection::~WaylandSelection()
{
    // Each pointer is tested because claim may have stopped halfway, for instance with a manager
    // but no seat. The connection goes last, as the other objects are destroyed through it.
    if (m_source)
        zwlr_data_control_source_v1_destroy(m_source);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
    if (m_manager)
        zwlr_data_control_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
}

bool WaylandSelection::claim(const std::string &text)
{
    if (!m_display) {
        KeeperMessage::sayCopyLost(
            QT_TRANSLATE_NOOP("KeeperMessage", "нет связи с дисплеем Wayland"));
        return false;
    }
    // The listener tables are static because libwayland keeps a pointer to them, not a copy. It
    // keeps this as well, so the object must not move once claim has run.
    static const wl_registry_listener registryListener = {&announce, &withdraw};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    // The globals are announced during this round trip; before it, m_manager and m_seat cannot be
    // filled in.
    wl_display_roundtrip(m_display);
    if (!m_manager || !m_seat) {
        KeeperMessage::sayCopyLost(QT_TRANSLATE_NOOP(
            "KeeperMessage", "композитор не даёт программам хранить буфер обмена (в нём нет "
                             "zwlr_data_control_manager_v1)"));
        return false;
    }

    // Set before the source exists, since send reads it whenever a paste arrives.
    m_content = text;
    static const zwlr_data_control_source_v1_listener sourceListener = {&send, &cancelled};
    m_source = zwlr_data_control_manager_v1_create_data_source(m_manager);
    zwlr_data_control_source_v1_add_listener(m_source, &sourceListener, this);
    // All formats must be offered before set_selection: the protocol makes a later offer an error.
    for (const std::string &format : textFormats(text))
        zwlr_data_control_source_v1_offer(m_source, format.c_str());

    static const zwlr_data_control_device_v1_listener deviceListener = {&offered, &selected,
                                                                        &finished};
    m_device = zwlr_data_control_manager_v1_get_data_device(m_manager, m_seat);
    zwlr_data_control_device_v1_add_listener(m_device, &deviceListener, this);
    zwlr_data_control_device_v1_set_selection(m_device, m_source);
    // Requests are only queued until now. The round trip sends them and brings back a refusal,
    // which finished or cancelled records in m_lost.
    if (wl_display_roundtrip(m_display) < 0 || m_lost) {
        KeeperMessage::sayCopyLost(
            QT_TRANSLATE_NOOP("KeeperMessage", "композитор не принял буфер обмена"));
        return false;
    }
    return true;
}

int WaylandSelection::descriptor() const
{
    return wl_display_get_fd(m_display);
}

bool WaylandSelection::serveArrived()
{
    // Reading may be prepared only while the queue is empty, so events already queued are
    // dispatched first, until it succeeds.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return false;
    }
    // Reads only what is there: the socket does not block.
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        return false;
    // Sends whatever requests the callbacks queued, such as the destruction of an offer, before
    // the caller goes back to waiting.
    wl_display_flush(m_display);
    return !m_lost;
}

void WaylandSelection::announce(void *data, wl_registry *registry, uint32_t name,
                                const char *interface, uint32_t)
{
    auto *self = static_cast<WaylandSelection *>(data);
    // The first seat announced is kept; a further one fails both tests and is passed over.
    if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        self->m_seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        self->m_manager = static_cast<zwlr_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    }
}

// Empty, but needed: libwayland aborts on an event whose listener entry is null. The same holds
// for selected.
void WaylandSelection::withdraw(void *, wl_registry *, uint32_t) {}

// Every new selection, this one's own as well, comes as an offer to read it: never read here.
void WaylandSelection::offered(void *, zwlr_data_control_device_v1 *,
                               zwlr_data_control_offer_v1 *offer)
{
    // The client owns each offer it is sent, so without this they would pile up with every copy
    // made.
    zwlr_data_control_offer_v1_destroy(offer);
}

void WaylandSelection::selected(void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *)
{
}

void WaylandSelection::finished(void *data, zwlr_data_control_device_v1 *)
{
    static_cast<WaylandSelection *>(data)->m_lost = true;
}

void WaylandSelection::send(void *data, zwlr_data_control_source_v1 *, const char *, int32_t fd)
{
    // The requested format is ignored, as the same bytes serve them all. Closing the descriptor
    // afterwards is what tells the reader that the text is complete.
    writeAll(fd, static_cast<WaylandSelection *>(data)->m_content);
    close(fd);
}

void WaylandSelection::cancelled(void *data, zwlr_data_control_source_v1 *)
{
    // Another selection has replaced this one, so the next check of m_lost ends the serving.
    static_cast<WaylandSelection *>(data)->m_lost = true;
}
