#pragma once

#include "colour/colour.h"

#include <QObject>
#include <QString>

// One way of taking a colour from the screen. Each lives in a folder of its own (x11, portal,
// null) and is made by PickerLoader. start() begins one pick and returns at once; exactly one of
// the signals ends it.
class Picker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

signals:
    void picked(Colour::Rgb colour);
    void cancelled();
    // message: one sentence, for a person, saying why picking is not available here.
    void unavailable(const QString &message);
};
