#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Reports a right click made without moving the pointer on the widgets it watches. A right
// press that is followed by motion is a drag, and reports nothing.
class ContextClick : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QWidget *widget);

signals:
    void clicked(const QPoint &globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_pressedOn = nullptr;
};
