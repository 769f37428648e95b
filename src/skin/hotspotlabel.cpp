#include "hotspotlabel.h"

QSize HotSpotLabel::sizeHint() const
{
    return {3 * int(text().size()), 13};
}

void HotSpotLabel::paintEvent(QPaintEvent *) {}
