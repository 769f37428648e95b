#include "placement.h"

#include <algorithm>

namespace Placement {

Position centredOn(const Rect &outer, int width, int height)
{
    // Integer division truncates towards zero, as the placement has always done.
    return {std::max(0, (outer.width - width) / 2 + outer.left),
            std::max(0, (outer.height - height) / 2 + outer.top)};
}

namespace {

int keptBetween(int start, int length, int outerStart, int outerLength)
{
    return std::max(outerStart, std::min(start, outerStart + outerLength - length));
}

} // namespace

Position keptWithin(const Rect &outer, const Rect &window)
{
    return {keptBetween(window.left, window.width, outer.left, outer.width),
            keptBetween(window.top, window.height, outer.top, outer.height)};
}

} // namespace Placement
