#include "Unit1.h"
#include "Unit2.h"
#include "application.h"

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

    Application::placeCentred(&form1, form1.screen()->geometry());
    form1.show();
    QTimer::singleShot(0, &Application::setIcon);

    return app.exec();
}
