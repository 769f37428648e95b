#pragma once

#include <QLineEdit>

// A line edit that reports a click (a left-button press and release inside it) and a copy
// from the keyboard.
class ClickableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();
    void copied();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
