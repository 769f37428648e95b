#include "scalefollower.h"

#include "core/placement.h"
#include "picturebutton.h"
#include "skinpicture.h"

#include <cmath>
#include <utility>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The screen's available area in Qt's pixels, each of them wholly on it. At a fractional scale
// Qt rounds the area's size to the nearest of its pixels, and a window kept within that can end
// a screen pixel beyond the screen's edge (1024 screen pixels at 1.5 are 683 of Qt's).
QRect wholePixelsOf(const QScreen &screen)
{
    const QRect area = screen.availableGeometry();
    const qreal scale = screen.devicePixelRatio();
    if (qFuzzyCompare(scale, std::round(scale)))
        return area;
    return area.adjusted(0, 0, -1, -1);
}

} // namespace

ScaleFollower::ScaleFollower(QWidget *window)
    : QObject(window), m_window(window), m_size(window->minimumSize())
{
    window->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScaleFollower::screenGone);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScaleFollower::watchScreen);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watchScreen(screen);
}

// The native window exists from the first showing on; its screen is followed from then.
bool ScaleFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        if (!std::exchange(m_followingScreen, true)) {
            connect(m_window->windowHandle(), &QWindow::screenChanged, this,
                    &ScaleFollower::fitScreen);
        }
        redrawAtScale(m_window->devicePixelRatioF());
    }
    return false;
}

// A screen's geometry changes with its mode and its place among the others. The window's size
// in screen pixels is worked out again then, and the window may now be on another screen, as
// when two monitors change places under it. Once every screen has its new geometry, that is.
void ScaleFollower::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScaleFollower::followLayout,
            Qt::QueuedConnection);
}

// Under X11 Qt finds a window's screen anew only when the window moves, and a window that stays
// where it is while the monitors are rearranged under it would keep the old one's scale. A
// Wayland window knows nothing of where it is, and the compositor tells it its outputs itself.
void ScaleFollower::followLayout()
{
    QWindow *window = m_window->windowHandle();
    if (!window || !window->isVisible())
        return;
    const bool placedByItself = QGuiApplication::platformName() == QLatin1String("xcb");
    QScreen *under =
        placedByItself ? QGuiApplication::screenAt(window->geometry().center()) : nullptr;
    if (under && under != window->screen())
        window->setScreen(under);
    else
        fitScreen();
}

// Moved by the window manager to a screen of another scale, an X11 window keeps its size in
// screen pixels, and Qt takes that as a new size in its own; the window manager keeps to the
// size limits that were set for the old scale. Setting the limits afresh sends them in the new
// scale's pixels, and the window is resized to them.
// Not before the window is shown, though, as when it is placed as it opens: it is made at its
// screen's scale then, and new limits would lose the place the window asked for.
void ScaleFollower::fitScreen()
{
    if (m_window->windowHandle()->isVisible()) {
        m_window->setFixedSize(m_size + QSize(1, 1));
        m_window->setFixedSize(m_size);
        if (std::exchange(m_screenGone, false))
            keepOnScreen();
    }
    redrawAtScale(m_window->devicePixelRatioF());
}

// A window whose monitor is gone stays where it was, off every screen or only partly on one,
// and Qt gives it another screen: it is brought wholly onto that one, once Qt has had its say,
// and again as the window is fitted to the new screen. Only then: a window dragged across can
// have its centre on no screen for a moment, as Qt's coordinates leave gaps between screens of
// different scales.
void ScaleFollower::screenGone()
{
    m_screenGone = true;
    QMetaObject::invokeMethod(this, &ScaleFollower::keepOnScreen, Qt::QueuedConnection);
}

// The window is taken at its fixed size: until the window system has resized it to the new
// scale, Qt has it at its old size in screen pixels, in the new scale's units (half as wide at
// twice the scale), and it would be kept within the screen at that size.
void ScaleFollower::keepOnScreen()
{
    const QRect frame(m_window->pos(), m_size);
    if (!m_window->isVisible() || QGuiApplication::screenAt(frame.center()))
        return;
    const QRect area = wholePixelsOf(*m_window->screen());
    const Placement::Position position =
        Placement::keptWithin({area.x(), area.y(), area.width(), area.height()},
                              {frame.x(), frame.y(), frame.width(), frame.height()});
    m_window->move(position.left, position.top);
}

// The pictures are made for one scale: at another, every one is made again and the whole
// window laid out and drawn anew, so nothing of the old scale stays on the screen.
void ScaleFollower::redrawAtScale(qreal scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    const QList<SkinPicture *> pictures = m_window->findChildren<SkinPicture *>();
    for (SkinPicture *picture : pictures)
        picture->fitScale();
    const QList<PictureButton *> buttons = m_window->findChildren<PictureButton *>();
    for (PictureButton *button : buttons)
        button->fitScale();
    m_window->updateGeometry();
    m_window->update();
}
