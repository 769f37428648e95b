#pragma once

// Where a window goes when it is first shown, where it goes when its screen is gone, and where
// the picker's loupe goes beside the pointer and the contrast window beside the main window.
namespace Placement {

struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Position
{
    int left = 0;
    int top = 0;

    bool operator==(const Position &) const = default;
};

// Centres a window of the given size on outer (a screen, or the main window); each
// coordinate is raised to 0 on its own when it would be negative.
Position centredOn(const Rect &outer, int width, int height);

// Moves window the least that puts it wholly within outer (a screen); one larger than outer
// keeps to its left and top edges.
Position keptWithin(const Rect &outer, const Rect &window);

// Puts a window of the given size gap pixels below and right of pointer, flipping it to the
// pointer's left or above it, each way on its own, where it would leave monitor. A window with no
// room on either side of the pointer is kept within monitor, as keptWithin does.
Position besidePointer(const Rect &monitor, const Position &pointer, int width, int height,
                       int gap);

// Puts a window of the given size gap pixels right of window, level with it, or on its left
// where it would leave monitor; with no room on either side it is kept within monitor.
Position besideWindow(const Rect &monitor, const Rect &window, int width, int height, int gap);

} // namespace Placement
