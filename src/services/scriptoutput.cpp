#include "scriptoutput.h"

#include "picking/colourpicker.h"
#include "recentcolours.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <cstdio>

namespace ScriptOutput {

bool printCode(const Colour::Rgb &colour)
{
    return StandardOutput::write(Colour::webCode(colour) + '\n');
}

int printRecent()
{
    std::string codes;
    for (const Colour::Rgb &colour : RecentColours().colours())
        codes += Colour::webCode(colour) + '\n';
    return StandardOutput::write(codes) ? 0 : 1;
}

int pickAndPrint()
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [](const Colour::Rgb &colour) {
        RecentColours().keep(colour);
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

} // namespace ScriptOutput
