#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "core/colour.h"
#include "services/commandline.h"
#include "services/displayconnection.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    const std::variant<CommandLine::Options, int> request = CommandLine::read(argc, argv);
    if (const int *exitStatus = std::get_if<int>(&request))
        return *exitStatus;
    const CommandLine::Options &options = std::get<CommandLine::Options>(request);

    DisplayConnection::expectConnection();
    QApplication app(argc, argv);
    DisplayConnection::connected();
    Application::setUp(app);

    TForm1 form1;
    TForm2 form2(&form1);
    Form2 = &form2;
    if (options.colour)
        form1.setColour(*options.colour);

    Application::placeCentred(&form1, form1.screen()->geometry());
    form1.show();
    QTimer::singleShot(0, &Application::setIcon);

    const int exitStatus = app.exec();
    if (options.print) {
        const Colour::Rgb colour = form1.colour();
        std::printf("%s\n", Colour::webCode(colour.red, colour.green, colour.blue).c_str());
    }
    return exitStatus;
}
