#pragma once

#include <QObject>

class QWidget;

// Tells an X11 window manager that the window draws its own frame, which is none, as its native
// window is made: GNOME's Mutter draws a drop shadow around every opaque X11 window without a
// frame unless the window says so (_GTK_FRAME_EXTENTS, as GTK's windows that draw their own frame
// and shadow do). Made by Skin::dressWindow; the window owns it. Elsewhere it does nothing.
class OwnFrame : public QObject
{
    Q_OBJECT

public:
    explicit OwnFrame(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void declare();

    QWidget *m_window;
};
