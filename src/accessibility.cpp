/*
 * Supplies Qt's accessibility layer with descriptions of the program's own widgets. install
 * registers interfaceFor as a factory; Qt calls it with a class name and an object, and gets back
 * an interface with a fitting role, or null to look elsewhere.
 */
#include "accessibility.h"

#include "controls/swatch.h"
#include "skin/hotspotlabel.h"

#include <QAccessibleWidget>

namespace Accessibility {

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
        // Other action names are ignored, as the press is the one action that actionNames offers.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(static_cast<MouseLabel *>(widget()), &MouseLabel::clicked,
                                      Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The modal flag is read from the widget at each query, so it follows the window as it is shown
// and closed.
class AboutWindow : public QAccessibleWidget
{
public:
    explicit AboutWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

class SwatchInterface : public QAccessibleWidget
{
public:
    explicit SwatchInterface(Swatch *swatch) : QAccessibleWidget(swatch, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the description is replaced; the name and other texts come from QAccessibleWidget.
        if (kind == QAccessible::Description)
            return static_cast<Swatch *>(widget())->colourDescription();
        return QAccessibleWidget::text(kind);
    }
};

// The names must match the classes' Qt meta-object names: after a renaming the code would still
// compile, but the branch would no longer be taken. Qt tries an object's own class before its
// bases, so a HotSpotLabel, which is also a MouseLabel, becomes a link before the button test is
// reached.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("TForm2"))
        return new AboutWindow(static_cast<QWidget *>(object));
    if (className == QLatin1String("Swatch"))
        return new SwatchInterface(static_cast<Swatch *>(object));
    if (className == QLatin1String("HotSpotLabel"))
        return new PressableLabel(static_cast<HotSpotLabel *>(object), QAccessible::Link);
    if (className == QLatin1String("MouseLabel") &&
        static_cast<MouseLabel *>(object)->isPushButton())
        return new PressableLabel(static_cast<MouseLabel *>(object), QAccessible::Button);
    return nullptr;
}

} // namespace

void install()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace Accessibility
