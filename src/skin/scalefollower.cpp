#include "scalefollower.h"

#include "picturebutton.h"
#include "skinpicture.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScaleFollower::ScaleFollower(QWidget *window)
    : QObject(window), m_window(window), m_size(window->minimumSize())
{
    window->installEventFilter(this);
}

// The native window exists from the first showing on; its screen is followed from then.
bool ScaleFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        QWindow *window = m_window->windowHandle();
        if (m_screen.isNull()) {
            connect(window, &QWindow::screenChanged, this, &ScaleFollower::changeScreen);
            watchScreen(window->screen());
        }
        redrawAtScale(m_window->devicePixelRatioF());
    }
    return false;
}

void ScaleFollower::changeScreen(QScreen *screen)
{
    watchScreen(screen);
    fitScreen();
}

// A screen's geometry changes with its mode and its place among the others, and the window's
// size in screen pixels must be worked out again then too.
void ScaleFollower::watchScreen(QScreen *screen)
{
    if (m_screen)
        m_screen->disconnect(this);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::geometryChanged, this, &ScaleFollower::fitScreen);
}

// Moved by the window manager to a screen of another scale, an X11 window keeps its size in
// screen pixels, and Qt takes that as a new size in its own; the window manager keeps to the
// size limits that were set for the old scale. Setting the limits afresh sends them in the new
// scale's pixels, and the window is resized to them.
void ScaleFollower::fitScreen()
{
    m_window->setFixedSize(m_size + QSize(1, 1));
    m_window->setFixedSize(m_size);
    redrawAtScale(m_window->devicePixelRatioF());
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
