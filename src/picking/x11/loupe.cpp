#include "loupe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Logical pixels a screen pixel grows to: at least eight screen pixels at any scale from 1 up.
constexpr int cellSize = 8;
// Screen pixels between the pointer's hot spot and the loupe, past the crosshair's reach.
constexpr int pointerGap = 24;

// Qt keeps each screen's top-left corner in native pixels and scales distances from it.
QPoint logicalFromNative(const QPoint &native)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(logical.topLeft(), logical.size() * ratio).contains(native))
            return logical.topLeft() + (native - logical.topLeft()) / ratio;
    }
    return native / QGuiApplication::primaryScreen()->devicePixelRatio();
}

} // namespace

Loupe::Loupe() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Лупа"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(span * cellSize, span * cellSize + codeStripHeight());
}

QRect Loupe::nativeAreaAround(const QPoint &nativePointer)
{
    return {nativePointer - QPoint(radius, radius), QSize(span, span)};
}

void Loupe::showPixels(const QImage &pixels)
{
    m_pixels = pixels;
    update();
}

void Loupe::showCentre(const Colour::Rgb &colour, const QString &note)
{
    m_centre = colour;
    m_note = note;
    update();
}

void Loupe::placeBeside(const QPoint &nativePointer, const QRect &nativeScreen)
{
    const QSize nativeSize = size() * devicePixelRatio();
    QPoint topLeft = nativePointer + QPoint(pointerGap, pointerGap);
    if (topLeft.x() + nativeSize.width() > nativeScreen.right() + 1)
        topLeft.rx() = nativePointer.x() - pointerGap - nativeSize.width();
    if (topLeft.y() + nativeSize.height() > nativeScreen.bottom() + 1)
        topLeft.ry() = nativePointer.y() - pointerGap - nativeSize.height();
    move(logicalFromNative(topLeft));
    // Moving in logical pixels may land a pixel or two beside the native point.
    m_nativeGeometry = QRect(topLeft, nativeSize).adjusted(-2, -2, 2, 2);
}

QRect Loupe::cellRect(int column, int row) const
{
    return {column * cellSize, row * cellSize, cellSize, cellSize};
}

int Loupe::codeStripHeight() const
{
    return fontMetrics().height() + 6;
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect grid(0, 0, span * cellSize, span * cellSize);
    painter.drawImage(grid, m_pixels);

    // Black inside white, so the outline shows on any colour; the centre cell stays whole.
    const QRect centre = cellRect(radius, radius);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));

    const QRect strip(0, grid.bottom() + 1, width(), codeStripHeight());
    painter.fillRect(strip, Qt::black);
    if (m_pixels.isNull())
        return;
    const QString code = QString::fromStdString(Colour::webCode(m_centre));
    painter.setPen(Qt::white);
    painter.drawText(strip, Qt::AlignCenter, m_note.isEmpty() ? code : code + u' ' + m_note);
}
