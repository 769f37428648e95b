/*
 * Ends the pick inside start() itself, by emitting unavailable before returning.
 */
#include "nullpicker.h"

void NullPicker::start()
{
    emit unavailable(tr("Взять цвет с экрана здесь нельзя: TINTORA не знает, как это сделать на "
                        "этом рабочем столе."));
}
