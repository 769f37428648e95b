#pragma once

#include <string_view>

// Which desktop the session says it is, by XDG_CURRENT_DESKTOP: names separated by colons, the
// most particular first ("ubuntu:GNOME"), in any letter case.
namespace DesktopName {

// Whether GNOME is among them: its compositor, Mutter, ends a move only on certain buttons and
// keeps a copied text itself once the program that copied it has gone.
bool isGnome(std::string_view currentDesktop);

} // namespace DesktopName
