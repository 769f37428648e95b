#pragma once

namespace Shell {

// How assistive technology sees the pieces of the skin and the controls, as each says; the
// windows install their own. Qt asks only while assistive technology is listening.
void installAccessibility();

} // namespace Shell
