#pragma once

#include "mouselabel.h"

// A window's background picture. It is drawn at 1x and 2x; the one nearer to the display's
// scale is shown, pixel for pixel where the scale matches. It is decoded when first shown, so
// a window that stays hidden costs nothing.
class SkinPicture : public MouseLabel
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    using MouseLabel::MouseLabel;

    QString source() const { return m_source; }
    // The 1x picture, e.g. ":/skin/main.pixels"; its 2x twin is "main@2x.pixels" beside it.
    void setSource(const QString &source);
    // Shows the picture for the display scale the window is at now, once it is shown.
    void fitScale();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();

    QString m_source;
    int m_loadedScale = 0;
};
