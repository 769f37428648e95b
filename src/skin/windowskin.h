#pragma once

class QWidget;

namespace Skin {

// Dresses a window in the skin: no frame from the window manager, the skin's grey and the
// window font; kept whole at the scale of whichever screen it is on.
void dressWindow(QWidget *window);

} // namespace Skin
