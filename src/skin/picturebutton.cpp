#include "picturebutton.h"

#include "mouselabel.h"

#include <QLabel>
#include <QtMath>

namespace {

// Glyphs are scaled by whole pixels only, so they stay sharp at any display scale, and by no
// more than the display's scale, so they fit their 9 x 9 place.
QPixmap glyphPixmap(Skin::Glyph glyph, const QColor &ink, qreal devicePixelRatio)
{
    const int scale = qMax(1, qFloor(devicePixelRatio));
    QPixmap pixmap = QPixmap::fromImage(Skin::glyphImage(glyph, ink, scale));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

PictureButton::PictureButton(MouseLabel *normal, QLabel *pressed, Skin::Glyph glyph)
    : QObject(normal), m_normal(normal), m_pressed(pressed), m_glyph(glyph)
{
    fitScale();
    connect(normal, &MouseLabel::mouseDown, this, &PictureButton::press);
    connect(normal, &MouseLabel::mouseUp, this, &PictureButton::release);
}

void PictureButton::fitScale()
{
    const qreal ratio = m_normal->devicePixelRatioF();
    const bool pressed = m_normal->pixmap().isNull() && !m_normalPicture.isNull();
    m_normalPicture = glyphPixmap(m_glyph, Skin::glyphInk(m_glyph), ratio);
    if (!pressed)
        m_normal->setPixmap(m_normalPicture);
    m_pressed->setPixmap(glyphPixmap(m_glyph, Qt::black, ratio));
}

// The normal picture is emptied rather than hidden: a hidden widget loses the mouse, and it
// must keep it until the button is released.
void PictureButton::press()
{
    m_normal->setPixmap(QPixmap());
    m_pressed->show();
}

void PictureButton::release()
{
    m_pressed->hide();
    m_normal->setPixmap(m_normalPicture);
}
