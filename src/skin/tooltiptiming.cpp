/*
 * Answers the wake-up delay query with its own figure, passing other hints to the base style, and
 * sets the tip duration on each widget as it is polished.
 */
#include "tooltiptiming.h"

#include <QWidget>

int ToolTipTiming::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return showDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ToolTipTiming::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    widget->setToolTipDuration(duration);
}
