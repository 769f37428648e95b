/*
 * Overrides two spin-box timing hints, both in milliseconds, and passes every other hint to the
 * base proxy style unchanged.
 */
#include "spinedittiming.h"

int SpinEditTiming::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_SpinBox_ClickAutoRepeatThreshold:
        return 400;
    case SH_SpinBox_ClickAutoRepeatRate:
        return 100;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
