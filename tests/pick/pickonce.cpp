// Picks one colour and prints its six-digit code and a newline, exit status 0. A cancel prints
// nothing and exits 1; where picking is not available, the reason goes to standard error and
// the exit status is 1. The same contract as `tintora --pick --print`.

#include "services/colourpicker.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, &app, [](Colour::Rgb colour) {
        std::printf("%s\n", Colour::webCode(colour.red, colour.green, colour.blue).c_str());
        QCoreApplication::exit(0);
    });
    QObject::connect(&picker, &ColourPicker::cancelled, &app, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ColourPicker::unavailable, &app, [](const QString &message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    picker.start();
    return QApplication::exec();
}
