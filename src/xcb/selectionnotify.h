#pragma once

#include <xcb/xcb.h>

#include <cstdint>

// Tells the program that asked for a selection where its answer is: property, or XCB_NONE when
// the request is refused.
inline void sendSelectionNotify(xcb_connection_t *connection,
                                const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    // The server copies 32 bytes of an event sent on, more than the notify's own fields.
    struct
    {
        xcb_selection_notify_event_t event;
        uint8_t padding[8];
    } notify = {};
    notify.event.response_type = XCB_SELECTION_NOTIFY;
    notify.event.time = request.time;
    notify.event.requestor = request.requestor;
    notify.event.selection = request.selection;
    notify.event.target = request.target;
    notify.event.property = property;
    xcb_send_event(connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
}
