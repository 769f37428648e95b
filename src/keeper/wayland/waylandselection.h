/*
 * Declares a clipboard owner driven by protocol events: claim() comes first and once, then
 * serveArrived() whenever descriptor() turns readable, until it returns false. The static
 * functions match the C listener signatures and reach the object through data. Copying is off
 * because the destructor frees the proxies and the connection.
 */
#pragma once

#include "keeper/keptselection.h"

#include <cstdint>
#include <string>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_source_v1;
struct zwlr_data_control_offer_v1;

// A Wayland seat's selection, set through the data-control protocol of wlroots compositors and
// KWin, which lets a program without a window hold it.
class WaylandSelection : public KeptSelection
{
public:
    WaylandSelection();
    ~WaylandSelection() override;
    WaylandSelection(const WaylandSelection &) = delete;
    WaylandSelection &operator=(const WaylandSelection &) = delete;

    bool claim(const std::string &text) override;
    // Call only after claim() has succeeded: m_display is used without a null test.
    int descriptor() const override;
    bool serveArrived() override;

private:
    static void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
                         uint32_t version);
    static void withdraw(void *data, wl_registry *registry, uint32_t name);
    static void offered(void *data, zwlr_data_control_device_v1 *device,
                        zwlr_data_control_offer_v1 *offer);
    static void selected(void *data, zwlr_data_control_device_v1 *device,
                         zwlr_data_control_offer_v1 *offer);
    static void finished(void *data, zwlr_data_control_device_v1 *device);
    static void send(void *data, zwlr_data_control_source_v1 *source, const char *mimeType,
                     int32_t fd);
    static void cancelled(void *data, zwlr_data_control_source_v1 *source);

    wl_display *m_display;
    // Null until claim() creates or binds them; the destructor skips those still null.
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    zwlr_data_control_manager_v1 *m_manager = nullptr;
    zwlr_data_control_device_v1 *m_device = nullptr;
    zwlr_data_control_source_v1 *m_source = nullptr;
    // Kept beyond claim(), as send() writes it out at each request.
    std::string m_content;
    // Set by cancelled() and finished() and never cleared, so a lost selection stays lost.
    bool m_lost = false;
};
