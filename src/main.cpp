#include "Unit1.h"
#include "Unit2.h"
#include "picking/colourpicker.h"
#include "services/clipboardkeeper.h"
#include "services/commandline.h"
#include "services/displayconnection.h"
#include "services/quitsignals.h"
#include "services/scriptoutput.h"
#include "services/standardoutput.h"
#include "shell/startup.h"
#include "shell/windows.h"
#include "skin/windowfont.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    StandardOutput::holdIfClosed();
    const std::variant<CommandLine::Options, int> request = CommandLine::read(argc, argv);
    if (const int *exitStatus = std::get_if<int>(&request))
        return *exitStatus;
    const CommandLine::Options &options = std::get<CommandLine::Options>(request);

    // Qt reads the root window's colour profile for its screens and warns of one it cannot read,
    // once a screen; picking reads the monitors' profiles itself and says so in one line.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.icc.warning=false"));
    DisplayConnection::expectConnection();
    QApplication app(argc, argv);
    DisplayConnection::connected();
    Startup::setUp(app);
    ColourPicker::setDisplayProfilesApplied(!options.rawPixels);
    if (options.pick && options.print)
        return ScriptOutput::pickAndPrint(options.format);
    QuitSignals quitSignals;

    // A new line edit is laid out once in the application's font before it takes its window's,
    // so building the windows would load the desktop's font too, for nothing the first frame
    // shows. They are built with the window font as the application's; the desktop's comes back
    // for what is made later: tool tips, the loupe, message boxes.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(Skin::windowFont().resolve(desktopFont));
    TForm1 form1;
    const TForm2 form2(&form1);
    QApplication::setFont(desktopFont);
    if (options.colour)
        form1.setColour(*options.colour);

    // Not the window's own screen: before it is shown, that is the one under its top left corner.
    Windows::placeCentred(&form1, QGuiApplication::primaryScreen()->geometry());
    form1.show();
    QTimer::singleShot(0, &Startup::setIcon);
    if (options.pick)
        form1.PickColour();

    const int exitStatus = app.exec();
    ClipboardKeeper::keepCopiedText();
    if (quitSignals.received())
        quitSignals.endBySignal();
    if (options.print && !ScriptOutput::print(form1.colour(), options.format))
        return 1;
    return exitStatus;
}
