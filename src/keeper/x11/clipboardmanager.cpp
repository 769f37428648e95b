/*
 * Asks the X server whether a window owns the CLIPBOARD_MANAGER selection; without an X11
 * connection or a reply the answer is false.
 */
#include "clipboardmanager.h"

#include "xcb/xcbreply.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace ClipboardManager {

bool runs()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    constexpr char name[] = "CLIPBOARD_MANAGER";
    // Passing true looks the name up without creating it, so none means no such selection can have
    // an owner. The length, 17, leaves out the terminating zero.
    const auto atom = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_NONE)
        return false;
    const auto owner = xcbReply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace ClipboardManager
