#include "icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The drawing is laid out on a 48x48 grid and scaled to the requested size.
constexpr qreal Grid = 48;
constexpr QPointF Centre(24, 24);
// Whole-pixel radii keep the rims sharp at 48 pixels.
constexpr qreal RingOuter = 15;
constexpr qreal RingInner = 9;
constexpr qreal DotRadius = 5;

void drawTile(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0, 0, Grid, Grid), 5, 5);
}

void drawCornerMarks(QPainter &painter)
{
    painter.setPen(QPen(QColor(30, 150, 40), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QPolygonF mark({QPointF(4, 8), QPointF(4, 4), QPointF(8, 4)});
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.save();
        painter.translate(Centre);
        painter.rotate(90 * quarter);
        painter.translate(-Centre);
        painter.drawPolyline(mark);
        painter.restore();
    }
}

// The pointer is laid out facing the centre from the right; placement moves it around the ring.
// Its two halves are shaded apart so that it reads as a raised pyramid even at small sizes.
void drawPointer(QPainter &painter, const QTransform &placement)
{
    const QPointF tip(RingOuter + 1, 0);
    const QPointF baseCentre(RingOuter + 7.5, 0);
    const QPointF halfBase(0, 4.5);
    painter.save();
    painter.translate(Centre);
    painter.setTransform(placement, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 130, 245));
    painter.drawPolygon(QPolygonF({tip, baseCentre - halfBase, baseCentre}));
    painter.setBrush(QColor(25, 65, 185));
    painter.drawPolygon(QPolygonF({tip, baseCentre, baseCentre + halfBase}));
    painter.setPen(QPen(QColor(10, 30, 110), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({tip, baseCentre - halfBase, baseCentre + halfBase}));
    painter.restore();
}

void drawRing(QPainter &painter)
{
    QPainterPath ring;
    ring.addEllipse(Centre, RingOuter, RingOuter);
    ring.addEllipse(Centre, RingInner, RingInner);

    // Dark at both rims and bright along the middle: the ring reads as a tube.
    const qreal inner = RingInner / RingOuter;
    QRadialGradient tube(Centre, RingOuter);
    tube.setColorAt(inner, QColor(110, 0, 0));
    tube.setColorAt((inner + 1) / 2, QColor(240, 40, 30));
    tube.setColorAt(1, QColor(100, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.fillPath(ring, tube);

    // Light from the upper left.
    QLinearGradient light(Centre - QPointF(RingOuter, RingOuter),
                          Centre + QPointF(RingOuter, RingOuter));
    light.setColorAt(0, QColor(255, 255, 255, 120));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillPath(ring, light);
}

void drawDot(QPainter &painter)
{
    QRadialGradient shade(Centre - QPointF(1.5, 1.5), DotRadius * 1.4);
    shade.setColorAt(0, QColor(40, 140, 50));
    shade.setColorAt(1, QColor(0, 50, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(Centre, DotRadius, DotRadius);
}

} // namespace

QImage Icon::draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Grid, size / Grid);
    drawTile(painter);
    drawCornerMarks(painter);
    drawPointer(painter, QTransform().rotate(-45));
    // Mirrored rather than turned, so that its lit half stays on top.
    drawPointer(painter, QTransform().scale(-1, 1));
    drawPointer(painter, QTransform().rotate(45));
    drawRing(painter);
    drawDot(painter);
    return image;
}
