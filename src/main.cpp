#include "Unit1.h"
#include "commandline/commandline.h"
#include "commandline/displayconnection.h"
#include "commandline/scriptoutput.h"
#include "commandline/standardoutput.h"
#include "desktop/clipboardkeeper.h"
#include "desktop/picksamplesize.h"
#include "language/language.h"
#include "picking/colourpicker.h"
#include "shell/fontconfiguration.h"
#include "shell/quitsignals.h"
#include "shell/startup.h"
#include "shell/windowarrangement.h"
#include "skin/windowfont.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
    StandardOutput::holdIfClosed();
    Language::choose(Language::fromSystem());
    const CommandLine::Request request = CommandLine::read(argc, argv);
    const CommandLine::Options &options = request.options;
    switch (request.action) {
    case CommandLine::Action::Refuse:
        return 2;
    case CommandLine::Action::WriteText:
        return StandardOutput::write(request.text) ? 0 : 1;
    case CommandLine::Action::PrintRecent:
        return options.palette
                   ? ScriptOutput::printRecentPalette(*options.palette, options.paletteName)
                   : ScriptOutput::printRecent(options.format);
    case CommandLine::Action::Convert:
        return ScriptOutput::convert(request.text, options.format);
    case CommandLine::Action::ConvertLines:
        return options.palette
                   ? ScriptOutput::convertLinesToPalette(*options.palette, options.paletteName)
                   : ScriptOutput::convertLines(options.format);
    case CommandLine::Action::Contrast:
        return ScriptOutput::contrast(request.text, request.background, options);
    case CommandLine::Action::ContrastLines:
        return ScriptOutput::contrastLines(options);
    case CommandLine::Action::StartWindow:
        break;
    }

    // Qt reads the root window's colour profile for its screens and warns of one it cannot read,
    // once a screen; picking reads the monitors' profiles itself and says so in one line.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.icc.warning=false"));
#ifdef __GLIBC__
    // One heap for all threads: the window's few (the font configuration's, the X connection's,
    // D-Bus's) would each leave a heap of their own, partly used, with the memory they freed.
    mallopt(M_ARENA_MAX, 1);
#endif
    FontConfiguration fontConfiguration;
    DisplayConnection::expectConnection();
    QApplication app(argc, argv);
    DisplayConnection::connected();
    Language::install();
    fontConfiguration.waitUntilRead();
    Startup::setUp(app);
    ColourPicker::setDisplayProfilesApplied(!options.rawPixels);
    const int sampleSize = options.sampleSize.value_or(PickSampleSize::saved());
    ColourPicker::setSampleSize(sampleSize);
    // The size a person chose while picking is the next run's.
    const auto keepSampleSize = [sampleSize] {
        if (ColourPicker::sampleSize() != sampleSize)
            PickSampleSize::save(ColourPicker::sampleSize());
    };
    if (options.pick && options.print) {
        const int status = ScriptOutput::pickAndPrint(options.format);
        keepSampleSize();
        return status;
    }
    QuitSignals quitSignals;

    // A new line edit is laid out once in the application's font before it takes its window's,
    // so building the windows would load the desktop's font too, for nothing the first frame
    // shows. They are built with the window font as the application's; the desktop's comes back
    // for what is made later: tool tips, the loupe, message boxes.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(Skin::windowFont().resolve(desktopFont));
    TForm1 form1;
    QApplication::setFont(desktopFont);
    if (options.colour)
        form1.setColour(*options.colour);

    // Not the window's own screen: before it is shown, that is the one under its top left corner.
    WindowArrangement::placeCentred(&form1, QGuiApplication::primaryScreen()->geometry());
    form1.show();
    QTimer::singleShot(0, &Startup::setIcon);
    if (options.pick)
        form1.PickColour();

    const int exitStatus = app.exec();
    keepSampleSize();
    ClipboardKeeper::keepCopiedText();
    if (quitSignals.received())
        quitSignals.endBySignal();
    if (options.print && !ScriptOutput::print(form1.colour(), options.format))
        return 1;
    return exitStatus;
}
