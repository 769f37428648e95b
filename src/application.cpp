/*
 * Holds the program-wide steps that belong to no single window: identity and style, icon, placing
 * and minimising windows, and printing a colour. pickAndPrint runs a whole session without a
 * window, from starting the picker to the exit status.
 */
#include "application.h"

#include "accessibility.h"
#include "buildsettings.h"
#include "controls/spinedittiming.h"
#include "core/placement.h"
#include "services/colourpicker.h"
#include "services/standardoutput.h"
#include "skin/pixels.h"
#include "skin/tooltiptiming.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <cstdio>

namespace Application {

void setUp(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QApplication::setApplicationDisplayName(QStringLiteral("TINTORA"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QApplication::setOrganizationName(QStringLiteral("Ochrewick Studio"));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildSettings::desktopId));
    // QApplication takes ownership of the style passed to it, so it is not deleted here.
    app.setStyle(new ToolTipTiming(new SpinEditTiming));
    Accessibility::install();
}

void setIcon()
{
    QApplication::setWindowIcon(
        QPixmap::fromImage(Skin::readPixels(QStringLiteral(":/skin/tintora.pixels"))));
}

void placeCentred(QWidget *window, const QRect &outer)
{
    // Uses the window's current size, so size it first. A 400 by 300 window on a 1920 by 1080
    // screen at 0, 0 goes to 760, 390.
    const Placement::Position position =
        Placement::centredOn({outer.left(), outer.top(), outer.width(), outer.height()},
                             window->width(), window->height());
    window->move(position.left, position.top);
}

void minimise()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Hidden windows are skipped because showMinimized would also make them visible.
        if (window->isVisible())
            window->showMinimized();
    }
}

bool printCode(const Colour::Rgb &colour)
{
    return StandardOutput::write(Colour::webCode(colour.red, colour.green, colour.blue) + '\n');
}

int pickAndPrint()
{
    // The picker lives on the stack until exec returns. Each handler ends the loop through exit,
    // whose argument becomes the value returned here.
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [](const Colour::Rgb &colour) {
        QCoreApplication::exit(printCode(colour) ? 0 : 1);
    });
    QObject::connect(&picker, &ColourPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ColourPicker::unavailable, [](const QString &message) {
        std::fprintf(stderr, "tintora: %s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    picker.start();
    return QCoreApplication::exec();
}

} // namespace Application
