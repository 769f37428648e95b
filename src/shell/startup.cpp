#include "startup.h"

#include "buildsettings.h"
#include "controls/spinedittiming.h"
#include "shell/accessibility.h"
#include "skin/lateactivation.h"
#include "skin/pixels.h"
#include "skin/tooltiptiming.h"
#include "skin/windowfont.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace Startup {

void setUp(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QApplication::setApplicationDisplayName(QStringLiteral("TINTORA"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QApplication::setOrganizationName(QStringLiteral("Ochrewick Studio"));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildSettings::desktopId));
#ifdef Q_OS_WIN
    // Fusion in its own colours, as on Linux: the fields and sliders on the painted skin look
    // there as they do here, not in Windows' style and system colours.
    app.setStyle(new ToolTipTiming(new SpinEditTiming(QStringLiteral("Fusion"))));
    QApplication::setPalette(QApplication::style()->standardPalette());
#else
    app.setStyle(new ToolTipTiming(new SpinEditTiming));
#endif
    Shell::installAccessibility();
    LateActivation::install(app);
    Skin::addBundledFonts();
}

void setIcon()
{
    QApplication::setWindowIcon(
        QPixmap::fromImage(Skin::readPixels(QStringLiteral(":/skin/tintora.pixels"))));
}

} // namespace Startup
