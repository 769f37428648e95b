// A pointer for end-to-end tests under a wlroots compositor, driven from standard input one
// command a line:
//   move X Y     to a point of the output layout, in logical pixels
//   by DX DY     by a distance from where it is
//   press [B]    a button down: left (the default), right or middle
//   release [B]  that button up
// Each command is answered with "ok" once the compositor has it. The device lives until the
// input ends, so a press and its release come from the same pointer, as from a real mouse.
//
// Usage: virtual-pointer LAYOUT_WIDTH LAYOUT_HEIGHT

#include "commandloop.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct Globals
{
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointerManager = nullptr;
};

void addGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
               std::uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->pointerManager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {addGlobal, removeGlobal};

std::uint32_t now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Sends one command as one frame of pointer events; false if it is not a command.
bool send(zwlr_virtual_pointer_v1 *pointer, const std::string &line, std::uint32_t width,
          std::uint32_t height)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "move") {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        if (!(words >> x >> y))
            return false;
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
    } else if (command == "by") {
        double dx = 0;
        double dy = 0;
        if (!(words >> dx >> dy))
            return false;
        zwlr_virtual_pointer_v1_motion(pointer, now(), wl_fixed_from_double(dx),
                                       wl_fixed_from_double(dy));
    } else if (command == "press" || command == "release") {
        std::string name = "left";
        words >> name;
        const std::uint32_t button = buttonCode(name);
        zwlr_virtual_pointer_v1_button(pointer, now(), button,
                                       command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
        return false;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: virtual-pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n";
        return 2;
    }
    const std::uint32_t width = std::stoul(argv[1]);
    const std::uint32_t height = std::stoul(argv[2]);

    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "virtual-pointer: no Wayland display\n";
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.pointerManager) {
        std::cerr << "virtual-pointer: the compositor offers no virtual pointers\n";
        return 1;
    }
    zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(
        globals.pointerManager, globals.seat);

    const int status = answerCommands(display, "virtual-pointer", [&](const std::string &line) {
        return send(pointer, line, width, height);
    });
    if (status != 0)
        return status;

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.pointerManager);
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
