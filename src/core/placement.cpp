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

// Where a window of this length starts beside what spans from anchorStart to anchorEnd (a
// pointer, or a window) along one axis: after it, else before it, else kept within.
int besideBetween(int anchorStart, int anchorEnd, int length, int gap, int outerStart,
                  int outerLength)
{
    const int outerEnd = outerStart + outerLength;
    const int after = anchorEnd + gap;
    if (after + length <= outerEnd)
        return after;
    const int before = anchorStart - gap - length;
    if (before >= outerStart)
        return before;
    return keptBetween(after, length, outerStart, outerLength);
}

} // namespace

Position keptWithin(const Rect &outer, const Rect &window)
{
    return {keptBetween(window.left, window.width, outer.left, outer.width),
            keptBetween(window.top, window.height, outer.top, outer.height)};
}

Position besidePointer(const Rect &monitor, const Position &pointer, int width, int height, int gap)
{
    return {besideBetween(pointer.left, pointer.left, width, gap, monitor.left, monitor.width),
            besideBetween(pointer.top, pointer.top, height, gap, monitor.top, monitor.height)};
}

Position besideWindow(const Rect &monitor, const Rect &window, int width, int height, int gap)
{
    return {besideBetween(window.left, window.left + window.width, width, gap, monitor.left,
                          monitor.width),
            keptBetween(window.top, height, monitor.top, monitor.height)};
}

} // namespace Placement
