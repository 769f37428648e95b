#include "skinpicture.h"

void SkinPicture::setSource(const QString &source)
{
    m_source = source;
    const bool doubled = devicePixelRatioF() >= 1.5;
    QString path = source;
    if (doubled)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QPixmap picture(path);
    picture.setDevicePixelRatio(doubled ? 2 : 1);
    setPixmap(picture);
}
