#include "loupe.h"

#include "core/placement.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// Logical pixels a screen pixel grows to: at least eight screen pixels at any scale from 1 up.
constexpr int cellSize = 8;
// Screen pixels between the pointer's hot spot and the loupe, past the crosshair's reach.
constexpr int pointerGap = 24;

// A screen's own rectangle in native pixels: Qt keeps its top-left corner in native pixels and
// scales distances from it.
QRect nativeRect(const QScreen *screen)
{
    const QRect logical = screen->geometry();
    return {logical.topLeft(), logical.size() * screen->devicePixelRatio()};
}

// The screen showing a native point; null where Qt knows of none there yet, as for a moment
// after the screen's layout changed.
QScreen *screenAtNative(const QPoint &native)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (nativeRect(screen).contains(native))
            return screen;
    }
    return nullptr;
}

QPoint logicalFromNative(const QPoint &native)
{
    if (const QScreen *screen = screenAtNative(native)) {
        const QPoint origin = screen->geometry().topLeft();
        return origin + (native - origin) / screen->devicePixelRatio();
    }
    return native / QGuiApplication::primaryScreen()->devicePixelRatio();
}

Placement::Rect placementRect(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Fills the ring a logical pixel wide just inside outer: filled rather than stroked, it covers
// whole screen pixels at the window's edge at any scale.
void fillRing(QPainter &painter, const QRect &outer, Qt::GlobalColor colour)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), 1, colour);
    painter.fillRect(outer.left(), outer.bottom(), outer.width(), 1, colour);
    painter.fillRect(outer.left(), outer.top(), 1, outer.height(), colour);
    painter.fillRect(outer.right(), outer.top(), 1, outer.height(), colour);
}

// A dark line outside a light one, so that the loupe's edge shows on any background.
void drawFrame(QPainter &painter, const QRect &outline)
{
    fillRing(painter, outline, Qt::black);
    fillRing(painter, outline.adjusted(1, 1, -1, -1), Qt::white);
}

} // namespace

Loupe::Loupe() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Лупа"));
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
    if (pixels == m_pixels)
        return;
    m_pixels = pixels;
    update();
}

void Loupe::showSample(const Colour::Rgb &colour, int sampleSize, const QString &note)
{
    if (colour == m_centre && sampleSize == m_sampleSize && note == m_note)
        return;
    m_centre = colour;
    m_sampleSize = sampleSize;
    m_note = note;
    update();
}

void Loupe::placeBeside(const QPoint &nativePointer, const QRect &nativeMonitor)
{
    const QScreen *screen = screenAtNative(nativePointer);
    const qreal ratio = screen ? screen->devicePixelRatio() : devicePixelRatio();
    const QSize nativeSize = (QSizeF(size()) * ratio).toSize();
    const Placement::Position place = Placement::besidePointer(
        placementRect(nativeMonitor), {nativePointer.x(), nativePointer.y()}, nativeSize.width(),
        nativeSize.height(), pointerGap);
    const QPoint topLeft(place.left, place.top);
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

QString Loupe::codeText() const
{
    QStringList parts{QString::fromStdString(Colour::webCode(m_centre))};
    if (m_sampleSize > 1)
        parts.append(QStringLiteral("%1×%1").arg(m_sampleSize));
    if (!m_note.isEmpty())
        parts.append(m_note);
    return parts.join(u' ');
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect grid(0, 0, span * cellSize, span * cellSize);
    painter.drawImage(grid, m_pixels);

    // Black inside white, so the outline shows on any colour; the cells inside stay whole. A
    // square larger than the loupe shows is outlined along the loupe's edge.
    const int first = std::max(radius - m_sampleSize / 2, 0);
    const int last = std::min(radius + m_sampleSize / 2, span - 1);
    const QRect square = cellRect(first, first) | cellRect(last, last);
    painter.setPen(Qt::black);
    painter.drawRect(square.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(square.adjusted(-2, -2, 1, 1));

    const QRect strip(0, grid.bottom() + 1, width(), codeStripHeight());
    painter.fillRect(strip, Qt::black);
    if (!m_pixels.isNull()) {
        const QString text = codeText();
        // The code with the square's size and a note may be wider than the loupe: smaller then.
        QFont font = painter.font();
        while (QFontMetrics(font).horizontalAdvance(text) > strip.width() - 6 &&
               font.pointSizeF() > 5)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(strip, Qt::AlignCenter, text);
    }
    drawFrame(painter, rect());
}
