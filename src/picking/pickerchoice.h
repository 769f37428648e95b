#pragma once

#include <string_view>

// Which back end takes colours from the screen, decided from what the session says of itself.
// Plain C++, so that tests can put every case to it.
namespace PickerChoice {

// None: no way to pick here; TurnedOff: the person asked for none.
enum class Backend { X11, Portal, Windows, None, TurnedOff };

struct Session
{
    std::string_view forced;   // TINTORA_PICKER: x11, portal, windows or none; empty where unset
    std::string_view platform; // Qt's platform name: xcb, wayland, windows, offscreen…
    bool waylandSession;       // WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE is wayland
    bool x11Built;             // this build can read an X11 screen itself
    bool windowsBuilt;         // a Windows build: the screen read through GDI, and no portal
};

// What the session forces, where it names a back end this build has (a name it does not know
// forces nothing); otherwise Windows picking on Windows, X11 picking for an X11 program outside a
// Wayland session, and the portal everywhere else. Inside a Wayland session an X11 program sees
// only its own windows and black elsewhere: the compositor alone can read the screen there.
Backend choose(const Session &session);

// Whether the forced name is one of x11, portal, windows and none, in lower case (empty counts as
// not forced).
bool isKnown(std::string_view forced);

} // namespace PickerChoice
