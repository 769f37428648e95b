/*
 * Copies the server's whole key table at construction, with one blocking request, so that keysym()
 * is a plain lookup.
 */
#include "keyboardmap.h"

#include "xcb/xcbreply.h"

KeyboardMap::KeyboardMap(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    m_firstKeycode = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto reply = xcbReply(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, m_firstKeycode, count), nullptr));
    if (!reply)
        return;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    m_keysymsPerKeycode = reply->keysyms_per_keycode;
}

xcb_keysym_t KeyboardMap::keysym(xcb_keycode_t keycode) const
{
    // Each key has m_keysymsPerKeycode entries in a row, the unmodified one first: with first code
    // 8 and 7 entries a key, key 10 starts at 14. After a failed read the table is empty and every
    // lookup gives 0.
    const std::size_t index = std::size_t(keycode - m_firstKeycode) * m_keysymsPerKeycode;
    return keycode >= m_firstKeycode && index < m_keysyms.size() ? m_keysyms[index] : 0;
}
