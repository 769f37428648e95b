#pragma once

#include "glyph.h"

#include <QObject>
#include <QPixmap>

class QLabel;

// A button made of two pictures at the same place: the normal one on top, in the glyph's grey
// ink, and the pressed one beneath it, in black. Pressing shows the pressed picture; releasing
// brings back the normal one. The window's handlers call press() and release(). It is a child
// of the normal picture's label, so the window finds it when its scale changes.
class PictureButton : public QObject
{
    Q_OBJECT

public:
    PictureButton(QLabel *normal, QLabel *pressed, Skin::Glyph glyph);

    void press();
    void release();
    // Draws the glyph again for the display scale the button is shown at now.
    void fitScale();

private:
    QLabel *m_normal;
    QLabel *m_pressed;
    Skin::Glyph m_glyph;
    QPixmap m_normalPicture;
};
