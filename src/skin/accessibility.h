#pragma once

namespace Skin {

// How assistive technology sees the skin: picture buttons as push buttons and hot spots as
// links, both of which it can press.
void installAccessibility();

} // namespace Skin
