#include "placement.h"

#include <algorithm>

namespace Placement {

Position centredOn(const Rect &outer, int width, int height)
{
    // Integer division truncates towards zero, as the placement has always done.
    return {std::max(0, (outer.width - width) / 2 + outer.left),
            std::max(0, (outer.height - height) / 2 + outer.top)};
}

} // namespace Placement
