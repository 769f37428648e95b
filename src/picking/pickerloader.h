#pragma once

class Picker;
class QObject;

namespace PickerLoader {

// Makes the back end PickerChoice names for this session. TINTORA_PICKER forces one (x11,
// portal, windows or none), for tests and for desktops that are detected wrongly; a name it does
// not know is said once on standard error and gives the null back end.
// applyProfiles: whether a pixel on a monitor with a colour profile is taken in sRGB (on X11 and
// Windows: the portal's colour is the compositor's).
Picker *load(bool applyProfiles, QObject *parent);

} // namespace PickerLoader
