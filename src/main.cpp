#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "core/placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Application::setUp(app);

    TForm1 form1;
    TForm2 form2(&form1);
    Form2 = &form2;

    const QRect screen = form1.screen()->geometry();
    const Placement::Position position =
        Placement::centredOn({screen.left(), screen.top(), screen.width(), screen.height()},
                             form1.width(), form1.height());
    form1.move(position.left, position.top);
    form1.show();
    QTimer::singleShot(0, &Application::setIcon);

    return app.exec();
}
