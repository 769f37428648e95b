// Another X client's grabs, for the picking tests:
//   grabholder pointer MS  holds the pointer for MS milliseconds, as a program does for a moment;
//                          prints "held" once it holds it
//   grabholder probe       prints who may grab now: "pointer free" or "pointer taken", then the
//                          same for the keyboard, and lets go at once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

bool grabPointer(xcb_connection_t *connection, xcb_window_t root)
{
    const ReplyPointer<xcb_grab_pointer_reply_t> reply(
        xcb_grab_pointer_reply(connection,
                               xcb_grab_pointer(connection, false, root, 0, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                XCB_CURRENT_TIME),
                               nullptr),
        &std::free);
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

bool grabKeyboard(xcb_connection_t *connection, xcb_window_t root)
{
    const ReplyPointer<xcb_grab_keyboard_reply_t> reply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, false, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr),
        &std::free);
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (argc < 2 || xcb_connection_has_error(connection))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    if (std::strcmp(argv[1], "probe") == 0) {
        std::printf("pointer %s\n", grabPointer(connection, root) ? "free" : "taken");
        std::printf("keyboard %s\n", grabKeyboard(connection, root) ? "free" : "taken");
        xcb_disconnect(connection);
        return 0;
    }
    if (std::strcmp(argv[1], "pointer") == 0 && argc == 3) {
        if (!grabPointer(connection, root))
            return 1;
        std::printf("held\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        xcb_disconnect(connection);
        return 0;
    }
    return 2;
}
