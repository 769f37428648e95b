#pragma once

#include <QLineEdit>

// A line edit that reports a click: a left-button press and release inside it.
class ClickableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
