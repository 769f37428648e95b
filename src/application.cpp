#include "application.h"

#include "spinedittiming.h"

#include <QApplication>

namespace Application {

void setUp(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tintora"));
    QApplication::setApplicationDisplayName(QStringLiteral("TINTORA"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    app.setStyle(new SpinEditTiming);
}

} // namespace Application
