#pragma once

namespace KeeperDisplay {

// The keeper's name for this session's display (its first argument), or none where the keeper
// has no part to play: the display KeeperChoice names for what the session says of itself.
// TINTORA_CLIPBOARD_KEEPER forces one (x11, wayland or none); a name it does not know is said
// once on standard error and keeps nothing.
const char *forThisSession();

} // namespace KeeperDisplay
