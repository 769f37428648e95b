#pragma once

#include "glyph.h"

#include <QPixmap>

class QLabel;

// A button made of two pictures at the same place: the normal one on top, in the glyph's grey
// ink, and the pressed one beneath it, in black. Pressing shows the pressed picture; releasing
// brings back the normal one. The window's handlers call press() and release().
class PictureButton
{
public:
    PictureButton(QLabel *normal, QLabel *pressed, Skin::Glyph glyph);

    void press();
    void release();

private:
    QLabel *m_normal;
    QLabel *m_pressed;
    QPixmap m_normalPicture;
};
