/*
 * Gives Qt one factory that picks an accessible interface by class name: the two forms are handled
 * here, then the skin is asked, then the controls. The interfaces wrap the live widget.
 */
#include "accessibility.h"

#include "controls/accessibility.h"
#include "skin/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Shell {

namespace {

class AboutWindow : public QAccessibleWidget
{
public:
    explicit AboutWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Read at each request, since a window's modality can change while its interface lives on.
        state.modal = widget()->isModal();
        return state;
    }
};

// The casts rely on the class name matching the object. A null result leaves Qt to look further,
// such as under the base class's name.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("TForm2"))
        return new AboutWindow(static_cast<QWidget *>(object));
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
