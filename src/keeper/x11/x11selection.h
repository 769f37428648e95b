#pragma once

#include "keeper/keptselection.h"

#include <xcb/xcb.h>

#include <string>
#include <vector>

// The X11 CLIPBOARD selection, owned by a window of this process that nobody sees. Where a
// clipboard manager runs, it is asked to take the text over (the freedesktop convention's
// SAVE_TARGETS): once it confirms, the keeper's part is done; one that never answers (as some do
// not) leaves the keeper serving.
class X11Selection : public KeptSelection
{
public:
    X11Selection();
    ~X11Selection() override;
    X11Selection(const X11Selection &) = delete;
    X11Selection &operator=(const X11Selection &) = delete;

    bool claim(const std::string &text) override;
    int descriptor() const override;
    bool serveArrived() override;

private:
    std::vector<xcb_atom_t> internAtoms(const std::vector<std::string> &names) const;
    xcb_timestamp_t serverTime() const;
    void handOver() const;
    void answer(const xcb_selection_request_event_t &request) const;
    xcb_atom_t store(const xcb_selection_request_event_t &request) const;
    xcb_atom_t storeEach(const xcb_selection_request_event_t &request) const;
    bool offers(xcb_atom_t target) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE;
    xcb_atom_t m_targets = XCB_NONE;
    xcb_atom_t m_timestamp = XCB_NONE;
    xcb_atom_t m_multiple = XCB_NONE;
    xcb_atom_t m_text = XCB_NONE;
    xcb_atom_t m_manager = XCB_NONE;
    xcb_atom_t m_saveTargets = XCB_NONE;
    std::vector<xcb_atom_t> m_formats;
    std::string m_content;
    xcb_timestamp_t m_since = XCB_CURRENT_TIME;
    bool m_lost = false; // to another program, or handed over to a clipboard manager
};
