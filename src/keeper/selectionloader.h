#pragma once

#include "keptselection.h"

#include <memory>
#include <string_view>

namespace SelectionLoader {

// The clipboard of the display the keeper was named for (x11 or wayland, as built); none for
// any other name.
std::unique_ptr<KeptSelection> load(std::string_view display);

} // namespace SelectionLoader
