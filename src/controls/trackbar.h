#pragma once

#include <QSlider>

// A slider with a plain rectangular thumb and no tick marks, on its parent's colour. It
// reports changed() on every real change of its value and on every step the user makes,
// even one that leaves the value where it was; a write of the current value by the program
// reports nothing.
class TrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TrackBar(QWidget *parent = nullptr);

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
};
