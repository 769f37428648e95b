#pragma once

#include <QProxyStyle>

// Tool tips show once the pointer has rested 500 ms and go again after 2500 ms.
class ToolTipTiming : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    static constexpr int showDelay = 500;
    static constexpr int duration = 2500;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};
