#include "skinpicture.h"

#include "pixels.h"

void SkinPicture::setSource(const QString &source)
{
    m_source = source;
    m_loadedScale = 0;
    fitScale();
}

void SkinPicture::fitScale()
{
    if (isVisible())
        load();
}

void SkinPicture::showEvent(QShowEvent *event)
{
    load();
    MouseLabel::showEvent(event);
}

void SkinPicture::load()
{
    const int scale = devicePixelRatioF() >= 1.5 ? 2 : 1;
    if (scale == m_loadedScale)
        return;
    QString path = m_source;
    if (scale == 2)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    // The scale is set on the image: set on the pixmap, it would copy the pixels.
    QImage picture = Skin::readPixels(path);
    picture.setDevicePixelRatio(scale);
    setPixmap(QPixmap::fromImage(std::move(picture)));
    m_loadedScale = scale;
}
