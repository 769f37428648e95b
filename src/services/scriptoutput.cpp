#include "scriptoutput.h"

#include "picking/colourpicker.h"
#include "recentcolours.h"

#include <QCoreApplication>

#include <cstdio>

namespace ScriptOutput {

void printCode(const Colour::Rgb &colour)
{
    std::printf("%s\n", Colour::webCode(colour).c_str());
    std::fflush(stdout);
}

int printRecent()
{
    for (const Colour::Rgb &colour : RecentColours().colours())
        std::printf("%s\n", Colour::webCode(colour).c_str());
    std::fflush(stdout);
    return 0;
}

int pickAndPrint()
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [](const Colour::Rgb &colour) {
        printCode(colour);
        RecentColours().keep(colour);
        QCoreApplication::exit(0);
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
