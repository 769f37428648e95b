#pragma once

#include <string_view>

// Where tintora-clipboard keeps a copied text once TINTORA has ended, decided from what the
// session says of itself. Plain C++, so that tests can put every case to it.
namespace KeeperChoice {

enum class Display { X11, Wayland, None };

struct Session
{
    std::string_view forced;    // TINTORA_CLIPBOARD_KEEPER: x11, wayland or none; or empty
    std::string_view platform;  // Qt's platform name: xcb, wayland, offscreen…
    bool waylandSession;        // a Wayland compositor runs the session, also for an xcb client
    bool compositorKeepsCopies; // the compositor keeps a copied text itself: GNOME's, under
                                // Wayland, which lets no program keep the clipboard
    bool x11Built;              // the keeper can serve an X11 clipboard
    bool waylandBuilt;          // the keeper can serve a Wayland clipboard
};

// What the session forces, where the keeper has it. Otherwise, in a Wayland session the Wayland
// clipboard, for TINTORA on Xwayland too (KWin lets no X11 program take the clipboard while no
// X11 window is active, and the compositor serves Xwayland's programs from the Wayland side),
// unless the compositor keeps copies itself; on X11 the X11 clipboard, where the keeper hands the
// text to a clipboard manager if one runs; nowhere else.
Display choose(const Session &session);

// Whether the forced name is one of x11, wayland and none (empty counts as not forced).
bool isKnown(std::string_view forced);

// The keeper's own name for the display: its first argument.
const char *argumentFor(Display display);

} // namespace KeeperChoice
