#pragma once

#include "colour/colour.h"

#include <QObject>
#include <QString>

// One way of taking a colour from the screen. Each lives in a folder of its own (x11, windows,
// portal, null) and is made by PickerLoader. start() begins one pick and returns at once; exactly
// one of the signals ends it.
class Picker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

    // The side of the square of screen pixels a pick takes the average of, for the back ends
    // that read the screen themselves; the portal's picks are one pixel.
    void setSampleSize(int size) { m_sampleSize = size; }
    int sampleSize() const { return m_sampleSize; }

signals:
    void picked(Colour::Rgb colour);
    void cancelled();
    // message: one sentence, for a person, saying why picking is not available here.
    void unavailable(const QString &message);
    // The person chose another size during the pick.
    void sampleSizeChanged(int size);

private:
    int m_sampleSize = 1;
};
