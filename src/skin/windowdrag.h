#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class MouseLabel;
class QMouseEvent;
class QWidget;

// Moves a window while the mouse is dragged, with any button, from one of its surfaces. The
// window manager drives the move where it can; where it refuses (no window manager), the
// window follows the pointer until the button is released.
class WindowDrag : public QObject
{
    Q_OBJECT

public:
    explicit WindowDrag(QWidget *window);

    // Makes the surface one the window is dragged by. The move itself begins with the first
    // motion while a button is still held after a press there: asked for on the press, a quick
    // click could leave the window manager moving the window after the button is already up.
    void watch(MouseLabel *surface);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(QWidget *surface, QMouseEvent *press);
    void follow(QMouseEvent *motion);
    void finish();

    QWidget *m_window;
    QPointer<QWidget> m_surface;
    QPoint m_pressPosition;
    QPoint m_windowPosition;
    Qt::MouseButton m_button = Qt::NoButton;
    bool m_followingPointer = false;
};
