#include "accessibility.h"

#include "hotspotlabel.h"

#include <QAccessibleWidget>

namespace Skin {

namespace {

// A picture or hot spot that assistive technology can press. The press is queued, so the call
// returns at once even when the click shows a modal window.
class PressableLabel : public QAccessibleWidget
{
public:
    PressableLabel(MouseLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            QMetaObject::invokeMethod(static_cast<MouseLabel *>(widget()), &MouseLabel::clicked,
                                      Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

} // namespace

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(HotSpotLabel::staticMetaObject.className()))
        return new PressableLabel(static_cast<HotSpotLabel *>(object), QAccessible::Link);
    if (className == QLatin1String(MouseLabel::staticMetaObject.className()) &&
        static_cast<MouseLabel *>(object)->isPushButton())
        return new PressableLabel(static_cast<MouseLabel *>(object), QAccessible::Button);
    return nullptr;
}

} // namespace Skin
