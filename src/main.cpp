#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "services/commandline.h"
#include "services/displayconnection.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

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
    if (options.pick && options.print)
        return Application::pickAndPrint();

    TForm1 form1;
    TForm2 form2(&form1);
    Form2 = &form2;
    if (options.colour)
        form1.setColour(*options.colour);

    Application::placeCentred(&form1, form1.screen()->geometry());
    form1.show();
    QTimer::singleShot(0, &Application::setIcon);
    if (options.pick)
        form1.PickColour();

    const int exitStatus = app.exec();
    if (options.print)
        Application::printCode(form1.colour());
    return exitStatus;
}
