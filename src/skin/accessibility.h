#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace Skin {

// How assistive technology sees the skin: picture buttons as push buttons and hot spots as
// links, both of which it can press. None for any other class.
QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

} // namespace Skin
