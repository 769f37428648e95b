#pragma once

#include <QProxyStyle>

// A held arrow of a numeric field repeats first after 400 ms, then every 100 ms.
class SpinEditTiming : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
