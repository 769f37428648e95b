/*
 * Walks the colon-separated list entry by entry, comparing whole names.
 */
#include "desktopname.h"

#include "colour/asciicase.h"

namespace DesktopName {

bool isGnome(std::string_view currentDesktop)
{
    while (!currentDesktop.empty()) {
        const std::size_t end = currentDesktop.find(':');
        if (Colour::equalIgnoringAsciiCase(currentDesktop.substr(0, end), "GNOME"))
            return true;
        if (end == std::string_view::npos)
            break;
        // Drops the name and its colon: "ubuntu:GNOME" becomes "GNOME", which matches next round.
        currentDesktop.remove_prefix(end + 1);
    }
    return false;
}

} // namespace DesktopName
