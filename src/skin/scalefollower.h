#pragma once

#include <QObject>
#include <QSize>

class QScreen;
class QWidget;

// Keeps a fixed-size window whole at the scale of the screen it is on, however it got there:
// moved by the window manager or the program, or its screen changed, rearranged or gone. Made
// by Skin::dressWindow; the window owns it.
class ScaleFollower : public QObject
{
    Q_OBJECT

public:
    explicit ScaleFollower(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QScreen *screen);
    void followLayout();
    void fitScreen();
    void screenGone();
    void keepOnScreen();
    void redrawAtScale(qreal scale);

    QWidget *m_window;
    QSize m_size;
    qreal m_scale = 0;
    bool m_followingScreen = false;
    bool m_screenGone = false;
};
