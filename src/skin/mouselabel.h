#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label that reports the mouse like a painted control: a press of any button, its release,
// and a click (left button pressed and released inside it). It holds the mouse from press to
// release, so the release always comes here, wherever the pointer has gone. On release the
// click comes first, then mouseUp().
class MouseLabel : public QLabel
{
    Q_OBJECT
    // A picture that works as a button: assistive technology is told so, and may press it.
    Q_PROPERTY(bool pushButton READ isPushButton WRITE setPushButton)

public:
    using QLabel::QLabel;

    bool isPushButton() const { return m_pushButton; }
    void setPushButton(bool pushButton) { m_pushButton = pushButton; }

signals:
    void mouseDown(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_leftDown = false;
    bool m_pushButton = false;
};
