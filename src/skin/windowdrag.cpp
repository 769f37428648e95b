#include "windowdrag.h"

#include "mouselabel.h"

#include "core/desktopname.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's X11 move request tells the window manager that the left button is held, so a move
// begun with another button would go on after that button's release, until the next click.
// Most compositors end a move when the buttons are up, whichever they were; GNOME's (Mutter)
// ends one only on the release of the left button or of its resize button (the middle one
// unless set otherwise), so a move begun with the right button there followed the pointer
// until the next click. Those drags move nothing.
bool windowManagerCanMoveWith(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return true;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return false;
    return button != Qt::RightButton ||
           !DesktopName::isGnome(qgetenv("XDG_CURRENT_DESKTOP").toStdString());
}

} // namespace

WindowDrag::WindowDrag(QWidget *window) : m_window(window) {}

void WindowDrag::watch(MouseLabel *surface)
{
    connect(surface, &MouseLabel::mouseDown, this,
            [this, surface](QMouseEvent *press) { start(surface, press); });
}

void WindowDrag::start(QWidget *surface, QMouseEvent *press)
{
    finish();
    m_surface = surface;
    m_button = press->button();
    m_pressPosition = press->globalPosition().toPoint();
    m_windowPosition = m_window->pos();
    surface->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
            follow(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (!(static_cast<QMouseEvent *>(event)->buttons() & m_button))
            finish();
        break;
    default:
        break;
    }
    return false;
}

// The window manager moves the window from where the pointer is when it takes over, so a
// slip of the first motion's few pixels is left as it is: moving the window first would race
// with the window manager's own idea of where it is.
void WindowDrag::follow(QMouseEvent *motion)
{
    if (!m_followingPointer) {
        QWindow *window = m_window->windowHandle();
        // On X11, Qt tells the window manager where the pointer is from the window position it
        // last set itself, which can be stale (seen with the About dialog, placed as it is
        // shown): the window then jumps away as the drag starts. Setting the position it
        // already has brings Qt's copy up to date.
        window->setFramePosition(window->framePosition());
        if (windowManagerCanMoveWith(m_button) && window->startSystemMove()) {
            finish();
            return;
        }
        m_followingPointer = true;
    }
    m_window->move(m_windowPosition + motion->globalPosition().toPoint() - m_pressPosition);
}

void WindowDrag::finish()
{
    if (m_surface)
        m_surface->removeEventFilter(this);
    m_surface = nullptr;
    m_followingPointer = false;
}
