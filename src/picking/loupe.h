#pragma once

#include "colour/colour.h"

#include <QImage>
#include <QWidget>

// The small window beside the pointer while picking: the screen's pixels around the pointer,
// magnified, the square of pixels taken outlined around the one under it, and the six-digit code
// of the colour it is taken as, in a frame.
class Loupe : public QWidget
{
    Q_OBJECT

public:
    // Pixels shown on each side of the centre one.
    static constexpr int radius = 7;
    static constexpr int span = 2 * radius + 1;

    Loupe();

    // The screen pixels shown for a pointer.
    static QRect nativeAreaAround(const QPoint &nativePointer);

    // pixels: span x span screen pixels around the pointer, the pointer's own in the middle.
    void showPixels(const QImage &pixels);
    // The colour taken, written under the pixels; sampleSize: the side of the square of pixels
    // it is taken from, written beside it where that is more than one; note: a word beside it
    // where the colour is not the pixels' own value.
    void showSample(const Colour::Rgb &colour, int sampleSize, const QString &note);

    // Puts the loupe beside nativePointer, on whichever sides keep it wholly on nativeMonitor, the
    // pointer's monitor, at that monitor's scale; both in the screen's own pixels.
    void placeBeside(const QPoint &nativePointer, const QRect &nativeMonitor);
    // Where it was put last, in the screen's own pixels; empty before that.
    QRect nativeGeometry() const { return m_nativeGeometry; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellRect(int column, int row) const;
    int codeStripHeight() const;
    QString codeText() const;

    QImage m_pixels;
    Colour::Rgb m_centre;
    int m_sampleSize = 1;
    QString m_note;
    QRect m_nativeGeometry;
};
