// A pointer and a keyboard for end-to-end tests under KWin, through its fake input protocol,
// driven from standard input one command a line, the pointer's as the virtual pointer's
// (tests/tools/wayland):
//   move X Y     to a point of the screen layout, in logical pixels
//   by DX DY     by a distance from where it is
//   press [B]    a button down: left (the default), right or middle
//   release [B]  that button up
//   key K...     keys pressed and released in turn, each an X key name (Tab, Return, Prior, F1,
//                a, 5, …) or a combination of such names such as ctrl+c or shift+F10
//   type TEXT    the rest of the line typed, letters, digits, spaces and some punctuation
// Each command is answered with "ok" once the compositor has it. KWin offers the protocol to
// every client where it runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
//
// Usage: fake-input

#include "commandloop.h"
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

org_kde_kwin_fake_input *fakeInput = nullptr;

void addGlobal(void *, wl_registry *registry, std::uint32_t name, const char *interface,
               std::uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        fakeInput = static_cast<org_kde_kwin_fake_input *>(wl_registry_bind(
            registry, name, &org_kde_kwin_fake_input_interface, std::min(version, 4u)));
    }
}

void removeGlobal(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {addGlobal, removeGlobal};

// The keys by their X names, as evdev codes.
const std::map<std::string, std::uint32_t> namedKeys = {
    {"Tab", KEY_TAB},       {"Return", KEY_ENTER},
    {"Escape", KEY_ESC},    {"BackSpace", KEY_BACKSPACE},
    {"Delete", KEY_DELETE}, {"Insert", KEY_INSERT},
    {"Home", KEY_HOME},     {"End", KEY_END},
    {"Prior", KEY_PAGEUP},  {"Next", KEY_PAGEDOWN},
    {"Up", KEY_UP},         {"Down", KEY_DOWN},
    {"Left", KEY_LEFT},     {"Right", KEY_RIGHT},
    {"Menu", KEY_COMPOSE},  {"space", KEY_SPACE},
    {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT},
    {"alt", KEY_LEFTALT},   {"super", KEY_LEFTMETA},
    {"F1", KEY_F1},         {"F2", KEY_F2},
    {"F3", KEY_F3},         {"F4", KEY_F4},
    {"F5", KEY_F5},         {"F6", KEY_F6},
    {"F7", KEY_F7},         {"F8", KEY_F8},
    {"F9", KEY_F9},         {"F10", KEY_F10},
    {"F11", KEY_F11},       {"F12", KEY_F12},
};

// The keys of a US layout that type a character, with whether it needs Shift.
struct Stroke
{
    std::uint32_t key;
    bool shift;
};

bool strokeFor(char c, Stroke &stroke)
{
    static const std::string letters = "qwertyuiopasdfghjklzxcvbnm";
    static const std::uint32_t letterKeys[] = {
        KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I, KEY_O, KEY_P, KEY_A, KEY_S, KEY_D,
        KEY_F, KEY_G, KEY_H, KEY_J, KEY_K, KEY_L, KEY_Z, KEY_X, KEY_C, KEY_V, KEY_B, KEY_N, KEY_M};
    static const std::map<char, Stroke> others = {
        {' ', {KEY_SPACE, false}}, {'.', {KEY_DOT, false}},      {',', {KEY_COMMA, false}},
        {'-', {KEY_MINUS, false}}, {'/', {KEY_SLASH, false}},    {';', {KEY_SEMICOLON, false}},
        {'#', {KEY_3, true}},      {'%', {KEY_5, true}},         {'(', {KEY_9, true}},
        {')', {KEY_0, true}},      {':', {KEY_SEMICOLON, true}}, {'0', {KEY_0, false}},
    };
    if (c >= '1' && c <= '9') {
        stroke = {static_cast<std::uint32_t>(KEY_1 + (c - '1')), false};
        return true;
    }
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const auto letter = letters.find(lower);
    if (letter != std::string::npos) {
        stroke = {letterKeys[letter], lower != c};
        return true;
    }
    const auto other = others.find(c);
    if (other == others.end())
        return false;
    stroke = other->second;
    return true;
}

void sendKey(std::uint32_t key, bool down)
{
    org_kde_kwin_fake_input_keyboard_key(
        fakeInput, key, down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

// Presses the keys of a combination in turn and releases them the other way round.
bool sendCombination(const std::string &combination)
{
    std::vector<std::uint32_t> keys;
    std::istringstream parts(combination);
    std::string part;
    while (std::getline(parts, part, '+')) {
        const auto named = namedKeys.find(part);
        Stroke stroke{};
        if (named != namedKeys.end())
            keys.push_back(named->second);
        else if (part.size() == 1 && strokeFor(part[0], stroke) && !stroke.shift)
            keys.push_back(stroke.key);
        else
            return false;
    }
    for (const auto key : keys)
        sendKey(key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        sendKey(*key, false);
    return !keys.empty();
}

bool typeText(const std::string &text)
{
    for (const char c : text) {
        Stroke stroke{};
        if (!strokeFor(c, stroke))
            return false;
        if (stroke.shift)
            sendKey(KEY_LEFTSHIFT, true);
        sendKey(stroke.key, true);
        sendKey(stroke.key, false);
        if (stroke.shift)
            sendKey(KEY_LEFTSHIFT, false);
    }
    return true;
}

// Sends one command; false if it is not a command.
bool send(const std::string &line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "move") {
        double x = 0;
        double y = 0;
        if (!(words >> x >> y))
            return false;
        org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
    } else if (command == "by") {
        double dx = 0;
        double dy = 0;
        if (!(words >> dx >> dy))
            return false;
        org_kde_kwin_fake_input_pointer_motion(fakeInput, wl_fixed_from_double(dx),
                                               wl_fixed_from_double(dy));
    } else if (command == "press" || command == "release") {
        std::string name = "left";
        words >> name;
        const std::uint32_t button = buttonCode(name);
        org_kde_kwin_fake_input_button(fakeInput, button,
                                       command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (command == "key") {
        std::string combination;
        bool any = false;
        while (words >> combination) {
            if (!sendCombination(combination))
                return false;
            any = true;
        }
        return any;
    } else if (command == "type") {
        std::string text;
        std::getline(words >> std::ws, text);
        return typeText(text);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "fake-input: no Wayland display\n";
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::cerr << "fake-input: the compositor offers no fake input\n";
        return 1;
    }
    // KWin takes the device's input only once it has been told what it is for.
    org_kde_kwin_fake_input_authenticate(fakeInput, "TINTORA's tests", "end-to-end tests");

    if (const int status = answerCommands(display, "fake-input", send); status != 0)
        return status;

    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
