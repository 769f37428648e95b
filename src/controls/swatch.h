#pragma once

#include "colour/colour.h"
#include "skin/mouselabel.h"

// The panel that shows the colour. Its tool tip, and the description assistive technology
// reads, name the colour: its code and the nearest CSS colour name. Both are worked out only
// when asked for, not on every change of the colour.
class Swatch : public MouseLabel
{
    Q_OBJECT

public:
    using MouseLabel::MouseLabel;

    QString colourDescription() const;

protected:
    bool event(QEvent *event) override;
};
