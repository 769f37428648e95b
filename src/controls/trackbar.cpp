#include "trackbar.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

TrackBar::TrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::valueChanged, this, &TrackBar::changed);
    // A user action has already moved the slider position; when that leaves the value as
    // it is, no valueChanged() follows, so report the step here.
    connect(this, &QSlider::actionTriggered, this, [this] {
        if (sliderPosition() == value())
            emit changed();
    });
}

void TrackBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int channelTop = height() / 2 - 2;
    const int margin = handle.width() / 2;

    QPainter painter(this);
    qDrawShadePanel(&painter, margin, channelTop, width() - 2 * margin, 4, palette(), true, 1,
                    &palette().brush(QPalette::Base));

    const QRect thumb(handle.center().x() - 5, 1, 11, height() - 4);
    qDrawShadePanel(&painter, thumb, palette(), isSliderDown(), 1,
                    &palette().brush(QPalette::Button));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
