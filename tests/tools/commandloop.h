#pragma once

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdint>
#include <iostream>
#include <string>

// The button a command names: left (also for no name), right or middle.
inline std::uint32_t buttonCode(const std::string &name)
{
    return name == "right" ? BTN_RIGHT : name == "middle" ? BTN_MIDDLE : BTN_LEFT;
}

// The loop of the tests' input tools: one command a line from standard input, turned into
// requests by send (false: no such command), each answered "ok" once the compositor has it.
// Gives the program's exit status: 0 once the input ends, 2 for no command, 1 for a lost
// compositor.
template <typename Send> int answerCommands(wl_display *display, const char *program, Send send)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!send(line)) {
            std::cerr << program << ": not a command: " << line << '\n';
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::cerr << program << ": lost the compositor\n";
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    return 0;
}
