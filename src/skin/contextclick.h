#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

// Reports a right click made without moving the pointer on the surfaces it watches; a right
// press followed by motion is a drag, and reports nothing. The platform's own context-menu
// requests are dropped there, and the keyboard's ones on every control it is given: the
// window opens its menu on the release, and from the keyboard through its own keys.
class ContextClick : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QWidget *surface);
    void dropKeyboardRequests(QWidget *control);

signals:
    void clicked(const QPoint &globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QObject *> m_surfaces;
    QObject *m_pressedOn = nullptr;
};
