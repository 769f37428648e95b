#include "accessibility.h"

#include "announcement.h"
#include "clickablelineedit.h"
#include "lineeditaccessible.h"
#include "swatch.h"

#include <QAccessibleWidget>
#include <QApplication>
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

// The announcements are the application's own, as a desktop notification is: Orca, speaking an
// unfocused object in a dialog, says first the dialog's name and every label in it.
class AnnouncementInterface : public QAccessibleWidget
{
public:
    explicit AnnouncementInterface(Announcement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

} // namespace

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementInterface(static_cast<Announcement *>(object));
    if (className == QLatin1String(Swatch::staticMetaObject.className()))
        return new SwatchInterface(static_cast<Swatch *>(object));
    if (className == QLatin1String(ClickableLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace Controls
