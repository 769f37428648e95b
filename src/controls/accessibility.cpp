#include "accessibility.h"

#include "clickablelineedit.h"
#include "lineeditaccessible.h"
#include "swatch.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace Controls {

namespace {

class SwatchInterface : public QAccessibleWidget
{
public:
    explicit SwatchInterface(Swatch *swatch) : QAccessibleWidget(swatch, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<Swatch *>(widget())->colourDescription();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Swatch::staticMetaObject.className()))
        return new SwatchInterface(static_cast<Swatch *>(object));
    if (className == QLatin1String(ClickableLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace Controls
