#include "application.h"

#include "buildsettings.h"
#include "core/placement.h"
#include "services/accessibility.h"
#include "skin/png.h"
#include "skin/tooltiptiming.h"
#include "controls/spinedittiming.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace Application {

void setUp(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QApplication::setApplicationDisplayName(QStringLiteral("TINTORA"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QApplication::setOrganizationName(QStringLiteral("Ochrewick Studio"));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildSettings::desktopId));
    app.setStyle(new ToolTipTiming(new SpinEditTiming));
    Accessibility::install();
}

void setIcon()
{
    QApplication::setWindowIcon(
        QPixmap::fromImage(Skin::readPng(QStringLiteral(":/skin/tintora.png"))));
}

void placeCentred(QWidget *window, const QRect &outer)
{
    const Placement::Position position =
        Placement::centredOn({outer.left(), outer.top(), outer.width(), outer.height()},
                             window->width(), window->height());
    window->move(position.left, position.top);
}

void minimise()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->showMinimized();
    }
}

} // namespace Application
