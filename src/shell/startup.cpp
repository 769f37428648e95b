#include "startup.h"

#include "buildsettings.h"
#include "controls/spinedittiming.h"
#include "shell/accessibility.h"
#include "skin/pixels.h"
#include "skin/tooltiptiming.h"

#include <QApplication>
#include <QIcon>

namespace Startup {

void setUp(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QApplication::setApplicationDisplayName(QStringLiteral("TINTORA"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QApplication::setOrganizationName(QStringLiteral("Ochrewick Studio"));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildSettings::desktopId));
    app.setStyle(new ToolTipTiming(new SpinEditTiming));
    Shell::installAccessibility();
}

void setIcon()
{
    QApplication::setWindowIcon(
        QPixmap::fromImage(Skin::readPixels(QStringLiteral(":/skin/tintora.pixels"))));
}

} // namespace Startup
