#include "lateactivation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace {

bool activatingForKey = false;

} // namespace

void LateActivation::install(QApplication &app)
{
    app.installEventFilter(new LateActivation(&app));
}

bool LateActivation::forKey()
{
    return activatingForKey;
}

// The key given again is no longer spontaneous, so the application tries the shortcuts first,
// as for a key of an active window.
bool LateActivation::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::KeyPress || !event->spontaneous() || !widget ||
        QApplication::activeWindow() == widget->window() || QApplication::activePopupWidget())
        return false;
    activatingForKey = true;
    QApplication::setActiveWindow(widget->window());
    activatingForKey = false;
    const std::unique_ptr<QEvent> key(event->clone());
    QCoreApplication::sendEvent(widget, key.get());
    return true;
}
