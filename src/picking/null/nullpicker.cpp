/*
 * Ends a pick inside start() itself, so whoever wants the message must be connected to unavailable
 * before calling it.
 */
#include "nullpicker.h"

NullPicker::NullPicker(Why why, QObject *parent) : Picker(parent), m_why(why) {}

void NullPicker::start()
{
    if (m_why == Why::TurnedOff)
        emit unavailable(tr("Взять цвет с экрана нельзя: это выключено (TINTORA_PICKER=none)."));
    else
        emit unavailable(tr("Взять цвет с экрана здесь нельзя: TINTORA не знает, как это сделать "
                            "на этом рабочем столе."));
}
