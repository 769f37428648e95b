/*
 * Picks the clipboard back end by exact display name; one left out of the build falls through to
 * the null return, like an unknown name.
 */
#include "selectionloader.h"

#ifdef TINTORA_KEEPER_X11
#include "x11/x11selection.h"
#endif
#ifdef TINTORA_KEEPER_WAYLAND
#include "wayland/waylandselection.h"
#endif

namespace SelectionLoader {

std::unique_ptr<KeptSelection> load(std::string_view display)
{
#ifdef TINTORA_KEEPER_X11
    if (display == "x11")
        return std::make_unique<X11Selection>();
#endif
#ifdef TINTORA_KEEPER_WAYLAND
    if (display == "wayland")
        return std::make_unique<WaylandSelection>();
#endif
    return nullptr;
}

} // namespace SelectionLoader
