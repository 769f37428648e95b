#pragma once

#include "glyph.h"

#include <QObject>
#include <QPixmap>

class QLabel;
class MouseLabel;

// A button made of two pictures at the same place: the normal one on top, in the glyph's grey
// ink, and the pressed one beneath it, in black. A press of the normal picture shows the pressed
// one; the release brings back the normal one, after the click has been handled. It is a child
// of the normal picture's label, so the window finds it when its scale changes.
class PictureButton : public QObject
{
    Q_OBJECT

public:
    PictureButton(MouseLabel *normal, QLabel *pressed, Skin::Glyph glyph);

    // Draws the glyph again for the display scale the button is shown at now.
    void fitScale();

private:
    void press();
    void release();

    QLabel *m_normal;
    QLabel *m_pressed;
    Skin::Glyph m_glyph;
    QPixmap m_normalPicture;
};
