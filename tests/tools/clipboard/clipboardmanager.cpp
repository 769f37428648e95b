// A clipboard manager for the tests, as small as the freedesktop convention allows: it owns the
// CLIPBOARD_MANAGER selection and, asked to save the clipboard (SAVE_TARGETS), reads the
// clipboard's text, takes the clipboard over and serves that text from then on. It prints
// "ready" once it runs and "saved TEXT" for every save. With --never-answers it is a manager
// that fetches the text ("fetched TEXT") but never answers the save, not even where there is no
// text, nor takes the clipboard, as some do.
#include "xcb/selectionnotify.h"
#include "xcb/xcbreply.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

xcb_connection_t *connection;
xcb_window_t window;
xcb_atom_t clipboard, manager, saveTargets, targets, utf8String, saved;
std::string text;
// The save asked for, answered once the clipboard's text is in.
xcb_selection_request_event_t saving;
bool neverAnswers = false;

xcb_atom_t atom(const char *name)
{
    const auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
        nullptr));
    return reply->atom;
}

void serve(const xcb_selection_request_event_t &request)
{
    if (request.target == targets) {
        const xcb_atom_t offered[] = {targets, utf8String};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            XCB_ATOM_ATOM, 32, 2, offered);
    } else if (request.target == utf8String) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            utf8String, 8, uint32_t(text.size()), text.data());
    } else {
        sendSelectionNotify(connection, request, XCB_NONE);
        return;
    }
    sendSelectionNotify(connection, request, request.property);
}

void request(const xcb_selection_request_event_t &request)
{
    if (request.selection == manager && request.target == saveTargets) {
        saving = request;
        xcb_convert_selection(connection, window, clipboard, utf8String, saved, XCB_CURRENT_TIME);
    } else if (request.selection == clipboard && !text.empty()) {
        serve(request);
    } else {
        sendSelectionNotify(connection, request, XCB_NONE);
    }
}

// The clipboard's text has come in, or not: the manager now holds it, and the save is done.
void converted(const xcb_selection_notify_event_t &event)
{
    if (event.property == XCB_NONE) {
        if (!neverAnswers)
            sendSelectionNotify(connection, saving, XCB_NONE);
        return;
    }
    const auto property = xcbReply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, true, window, saved, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
        nullptr));
    text.assign(static_cast<const char *>(xcb_get_property_value(property.get())),
                size_t(xcb_get_property_value_length(property.get())));
    if (neverAnswers) {
        std::printf("fetched %s\n", text.c_str());
        std::fflush(stdout);
        text.clear();
        return;
    }
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    sendSelectionNotify(connection, saving, saving.property);
    std::printf("saved %s\n", text.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    neverAnswers = argc == 2 && std::strcmp(argv[1], "--never-answers") == 0;
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "clipboardmanager: no X display\n");
        return 1;
    }
    clipboard = atom("CLIPBOARD");
    manager = atom("CLIPBOARD_MANAGER");
    saveTargets = atom("SAVE_TARGETS");
    targets = atom("TARGETS");
    utf8String = atom("UTF8_STRING");
    saved = atom("TINTORA_TEST_SAVED");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    const auto owner = xcbReply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "clipboardmanager: another clipboard manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (const auto event = xcbReply(xcb_wait_for_event(connection))) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            request(*reinterpret_cast<const xcb_selection_request_event_t *>(event.get()));
            break;
        case XCB_SELECTION_NOTIFY:
            converted(*reinterpret_cast<const xcb_selection_notify_event_t *>(event.get()));
            break;
        case XCB_SELECTION_CLEAR: // another program copied something
            text.clear();
            break;
        }
        xcb_flush(connection);
    }
    return 0;
}
