#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace Controls {

// How assistive technology sees the swatch, as text described by the colour it shows, the line
// edits (LineEditAccessible) and the announcements, as notifications. None for any other class.
QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

} // namespace Controls
