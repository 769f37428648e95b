#pragma once

#include "mouselabel.h"

// An invisible, clickable place over text drawn in the background picture. Its caption is a
// run of spaces that gives its size (3 pixels a space, 13 pixels high); nothing of it is drawn
// but a focus frame while it has the keyboard focus, when Enter or Space clicks it.
class HotSpotLabel : public MouseLabel
{
    Q_OBJECT
    // Set as a count: a .ui file cannot hold a caption made only of spaces.
    Q_PROPERTY(int spaces READ spaces WRITE setSpaces)

public:
    using MouseLabel::MouseLabel;

    int spaces() const { return int(text().size()); }
    void setSpaces(int count) { setText(QString(count, u' ')); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
