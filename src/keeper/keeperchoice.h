#pragma once

#include <string_view>

// Where tintora-clipboard keeps a copied text once TINTORA has ended, decided from what the
// session says of itself. Plain C++, so that tests can put every case to it.
namespace KeeperChoice {

enum class Display { X11, Wayland, None };

struct Session
{
    std::string_view forced;   // TINTORA_CLIPBOARD_KEEPER: x11, wayland or none; or empty
    std::string_view platform; // Qt's platform name: xcb, wayland, offscreen…
    bool clipboardManagerRuns; // a clipboard manager takes the text over itself: on X11 one
                               // that owns CLIPBOARD_MANAGER, under Wayland GNOME's compositor
    bool x11Built;             // the keeper can serve an X11 clipboard
    bool waylandBuilt;         // the keeper can serve a Wayland clipboard
};

// What the session forces, where the keeper has it; otherwise the keeper on X11 and on Wayland
// where no clipboard manager runs, and nowhere else.
Display choose(const Session &session);

// Whether the forced name is one of x11, wayland and none (empty counts as not forced).
bool isKnown(std::string_view forced);

// The keeper's own name for the display: its first argument.
const char *argumentFor(Display display);

} // namespace KeeperChoice
