/*
 * Hands Qt one factory that asks the skin first and the controls second; where both give null, Qt
 * goes on to its other factories.
 */
#include "accessibility.h"

#include "controls/accessibility.h"
#include "skin/accessibility.h"

#include <QAccessible>

namespace Shell {

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (QAccessibleInterface *skinPiece = Skin::accessibleInterface(className, object))
        return skinPiece;
    return Controls::accessibleInterface(className, object);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace Shell
