/*
 * Joins the hex code to the nearest CSS name, with wording that tells an exact match from an
 * approximate one.
 */
#include "colourdescription.h"

#include "namedcolours.h"

namespace Colour {

std::string description(Rgb rgb)
{
    const NearestName nearest = nearestNamedColour(rgb);
    const std::string name(nearest.name);
    return nearest.exact ? webCode(rgb) + " — " + name + " (точно)"
                         : webCode(rgb) + " — ближе всего " + name;
}

} // namespace Colour
