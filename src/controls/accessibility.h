#pragma once

namespace Controls {

// How assistive technology sees the swatch, as text described by the colour it shows, and the
// line edits (LineEditAccessible).
void installAccessibility();

} // namespace Controls
