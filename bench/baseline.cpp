// The floor TINTORA is measured against: the smallest Qt Widgets program that shows a
// 244 x 208 borderless window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("TINTORA"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(244, 208);
    window.show();
    return app.exec();
}
