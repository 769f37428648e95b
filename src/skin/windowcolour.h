#pragma once

class QWidget;

namespace Skin {

// Paints a window, and every control that takes its parent's colour, in the skin's grey.
void setWindowColour(QWidget *window);

} // namespace Skin
