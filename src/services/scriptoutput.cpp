#include "scriptoutput.h"

#include "picking/colourpicker.h"

#include <QCoreApplication>

#include <cstdio>

namespace ScriptOutput {

void printCode(const Colour::Rgb &colour)
{
    std::printf("%s\n", Colour::webCode(colour).c_str());
    std::fflush(stdout);
}

int pickAndPrint()
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [](const Colour::Rgb &colour) {
        printCode(colour);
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
