#pragma once

#include "mouselabel.h"

// An invisible, clickable place over text drawn in the background picture. It is sized like a
// caption of spaces (3 pixels a space, 13 pixels high); nothing of it is drawn but a focus frame
// while it has the keyboard focus, when Enter or Space clicks it. The spaces are only counted,
// not set as the label's text: a label that takes the focus lays its text out in a text
// document, in the program's default font, which nothing else in the first frame loads.
class HotSpotLabel : public MouseLabel
{
    Q_OBJECT
    // Set as a count: a .ui file cannot hold a caption made only of spaces.
    Q_PROPERTY(int spaces READ spaces WRITE setSpaces)

public:
    using MouseLabel::MouseLabel;

    int spaces() const { return m_spaces; }
    void setSpaces(int count);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_spaces = 0;
};
