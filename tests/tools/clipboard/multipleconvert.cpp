// Asks the clipboard's owner for several targets in one request, by the ICCCM's MULTIPLE, and
// prints what came of each, one a line: "TARGET TEXT", or "TARGET refused"; "MULTIPLE refused"
// where the owner refused the request as a whole, and "no answer" after five seconds.
//
//   multipleconvert TARGET...
#include "xcb/xcbreply.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>

namespace {

xcb_connection_t *connection;

// XCB_NONE stands for a failed lookup.
xcb_atom_t atom(const std::string &name)
{
    const auto reply = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// Drops other events while it waits. At the deadline it returns a zeroed event, and main() tells
// that by its response_type of 0, which no SelectionNotify has.
xcb_selection_notify_event_t waitForNotify()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    pollfd display = {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        // The queue is emptied before sleeping: xcb may already have read events off the socket,
        // and poll() would not wake for those.
        while (const auto event = xcbReply(xcb_poll_for_event(connection))) {
            // The top bit marks an event sent by another client, as a selection's answer is: 31
            // arrives as 159, and the mask brings it back to 31.
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
                return *reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
        }
        // Sleeps 100 ms at most, so the deadline is checked even when nothing arrives.
        poll(&display, 1, 100);
    }
    return {};
}

// Leaves the property in place. The length is counted in four-byte units, so up to 256 KiB is read
// and anything beyond is cut off; a failed request gives an empty vector.
std::vector<char> propertyBytes(xcb_window_t window, xcb_atom_t property)
{
    const auto reply = xcbReply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536),
        nullptr));
    if (!reply)
        return {};
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

} // namespace

int main(int argc, char *argv[])
{
    connection = xcb_connect(nullptr, nullptr);
    if (argc < 2 || xcb_connection_has_error(connection)) {
        std::fputs("usage: multipleconvert TARGET... (with an X display)\n", stderr);
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

    // Target and property alternate, and each target has a property of its own so that no answer
    // overwrites another: two targets make four atoms, with MULTIPLE_ANSWER_1 second and
    // MULTIPLE_ANSWER_2 fourth.
    std::vector<xcb_atom_t> pairs;
    for (int i = 1; i < argc; ++i) {
        pairs.push_back(atom(argv[i]));
        pairs.push_back(atom("MULTIPLE_ANSWER_" + std::to_string(i)));
    }
    const xcb_atom_t asked = atom("MULTIPLE_ASKED");
    // Written before the conversion is asked for, since the owner reads the pairs from this
    // property. The length counts atoms, not bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, asked, atom("ATOM_PAIR"), 32,
                        uint32_t(pairs.size()), pairs.data());
    xcb_convert_selection(connection, window, atom("CLIPBOARD"), atom("MULTIPLE"), asked,
                          XCB_CURRENT_TIME);
    // Without this the request could stay in xcb's buffer while waitForNotify() waits, as polling
    // for events does not send it.
    xcb_flush(connection);

    const xcb_selection_notify_event_t notify = waitForNotify();
    if (notify.response_type == 0) {
        std::puts("no answer");
        return 1;
    }
    if (notify.property == XCB_NONE) {
        std::puts("MULTIPLE refused");
        return 1;
    }
    // The owner puts XCB_NONE in place of the property of each target it refused.
    const std::vector<char> answered = propertyBytes(window, asked);
    // Rounded down to whole atoms, so the copy never reads past the bytes received.
    std::vector<xcb_atom_t> answers(answered.size() / sizeof(xcb_atom_t));
    std::memcpy(answers.data(), answered.data(), answers.size() * sizeof(xcb_atom_t));
    for (int i = 1; i < argc; ++i) {
        // The property is the second of its pair: index 1 for the first target, 3 for the second.
        // A list too short to reach it counts as a refusal.
        const std::size_t at = std::size_t(i - 1) * 2 + 1;
        if (at >= answers.size() || answers[at] == XCB_NONE) {
            std::printf("%s refused\n", argv[i]);
            continue;
        }
        const std::vector<char> text = propertyBytes(window, answers[at]);
        // The bytes have no terminating zero, so the length is given; printing still stops at a
        // zero byte within them.
        std::printf("%s %.*s\n", argv[i], int(text.size()), text.data());
    }
    return 0;
}
