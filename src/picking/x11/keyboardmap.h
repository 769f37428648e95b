#pragma once

#include <vector>

#include <xcb/xcb.h>

// The X server's key codes as key symbols, read once.
class KeyboardMap
{
public:
    explicit KeyboardMap(xcb_connection_t *connection);

    // The symbol a key gives without modifiers; 0 for a key without one.
    xcb_keysym_t keysym(xcb_keycode_t keycode) const;

private:
    xcb_keycode_t m_firstKeycode = 0;
    int m_keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
};
