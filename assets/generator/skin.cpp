#include "skin.h"

#include "pixelfont.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr QSize WindowSize(244, 209);
constexpr int StripHeight = 22;
// The three caption buttons are painted by the program over this part of the strip.
constexpr int ButtonAreaLeft = 195;
// Clicking the logo opens the site, so it has to stay inside this hot spot.
constexpr QRect LogoArea(136, 196, 105, 13);

QColor grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

void drawPanel(QPainter &painter)
{
    const QRect panel(0, StripHeight, WindowSize.width(), WindowSize.height() - StripHeight);
    QLinearGradient base(panel.topLeft(), panel.bottomLeft());
    base.setColorAt(0, grey(224));
    base.setColorAt(1, grey(206));
    painter.fillRect(panel, base);

    QRadialGradient glow(QPointF(64, 58), 92);
    glow.setColorAt(0, grey(255, 110));
    glow.setColorAt(0.5, grey(255, 45));
    glow.setColorAt(1, grey(255, 0));
    painter.fillRect(panel, glow);

    // The band is a curve stroked several times, narrower and brighter each pass, so that
    // its edges fade out without a visible boundary.
    QPainterPath band(QPointF(-20, 206));
    band.cubicTo(QPointF(60, 150), QPointF(170, 150), QPointF(264, 178));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(panel);
    for (int width = 44; width > 0; width -= 4)
        painter.strokePath(band, QPen(grey(255, 16), width, Qt::SolidLine, Qt::FlatCap));
    painter.restore();
}

// Drawn with fills rather than a pen so that it stays exactly one pixel at both scales.
void drawFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

// The dark finish shared by the caption strip and the logo tab.
void fillDark(QPainter &painter, const QRect &rect)
{
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, grey(104));
    shade.setColorAt(1, grey(62));
    painter.fillRect(rect, shade);
}

void drawStrip(QPainter &painter, const QString &heading)
{
    const QRect strip(0, 0, WindowSize.width(), StripHeight);
    fillDark(painter, strip);
    painter.fillRect(0, 1, strip.width(), 1, grey(136));
    painter.fillRect(0, StripHeight - 1, strip.width(), 1, grey(38));
    painter.fillRect(0, StripHeight, strip.width(), 1, grey(248));

    const QPoint headingPos(6, 3);
    PixelFont::drawText(painter, headingPos, heading, 2);

    // Grip ridges fill the gap between the heading and the buttons.
    const int ridgesLeft = headingPos.x() + PixelFont::textSize(heading, 2).width() + 6;
    const int ridgesWidth = ButtonAreaLeft - 6 - ridgesLeft;
    for (int y = 7; y <= 13; y += 3) {
        painter.fillRect(ridgesLeft, y, ridgesWidth, 1, grey(40));
        painter.fillRect(ridgesLeft, y + 1, ridgesWidth, 1, grey(122));
    }
}

// A tab hanging from the bottom edge marks the hot spot, with the logo centred in it.
void drawLogo(QPainter &painter)
{
    const QRect tab(LogoArea.topLeft(), QPoint(WindowSize.width() - 1, LogoArea.bottom()));
    fillDark(painter, tab);
    drawFrame(painter, tab, grey(38));
    painter.fillRect(tab.left() + 1, tab.top() + 1, tab.width() - 2, 1, grey(136));

    const QString logo = QStringLiteral("OCHREWICK");
    const QSize size = PixelFont::textSize(logo, 1);
    const QPoint topLeft(LogoArea.center().x() - size.width() / 2,
                         tab.top() + 2 + (tab.height() - 3 - size.height()) / 2);
    PixelFont::drawText(painter, topLeft, logo, 1);
}

QImage paintWindow(int scale, const QString &heading, void (*drawContent)(QPainter &))
{
    QImage image(WindowSize * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawPanel(painter);
    drawStrip(painter, heading);
    drawLogo(painter);
    if (drawContent)
        drawContent(painter);
    drawFrame(painter, QRect(QPoint(0, 0), WindowSize), grey(28));
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

void drawEngravedText(QPainter &painter, QPoint baseline, const QString &text)
{
    painter.setPen(grey(250));
    painter.drawText(baseline + QPoint(0, 1), text);
    painter.setPen(grey(40));
    painter.drawText(baseline, text);
}

void drawAboutText(QPainter &painter)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);

    const QStringList lines = {
        QStringLiteral("ПРОГРАММА TINTORA"),
        QStringLiteral("СЛУЖИТ ДЛЯ ОПРЕДЕЛЕНИЯ"),
        QStringLiteral("WEB-ЦВЕТА ПО RGB"),
    };
    int y = 50;
    for (const QString &line : lines) {
        drawEngravedText(painter, QPoint(8, y), line);
        y += 18;
    }

    // The credit heads the e-mail and site lines that the program writes below it.
    painter.fillRect(8, 112, 228, 1, grey(150));
    painter.fillRect(8, 113, 228, 1, grey(250));
    drawEngravedText(painter, QPoint(8, 146), QStringLiteral("АВТОР: OCHREWICK STUDIO"));
}

// A groove across the panel, as under the About window's text.
void drawGroove(QPainter &painter, int y)
{
    painter.fillRect(8, y, 228, 1, grey(150));
    painter.fillRect(8, y + 1, 228, 1, grey(250));
}

// The contrast window: its samples above, the background's colour, then the figures, each part
// set off by a groove; the program writes and paints everything in them.
void drawContrastParts(QPainter &painter)
{
    drawGroove(painter, 80);
    drawGroove(painter, 103);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    // The words under the hot spots that swap the colours and take the background from the
    // screen.
    drawEngravedText(painter, QPoint(142, 95), QStringLiteral("ОБМЕН"));
    drawEngravedText(painter, QPoint(184, 95), QStringLiteral("С ЭКРАНА"));
}

} // namespace

QImage Skin::mainBackground(int scale)
{
    return paintWindow(scale, QStringLiteral("TINTORA"), nullptr);
}

QImage Skin::aboutBackground(int scale)
{
    return paintWindow(scale, QStringLiteral("ABOUT"), drawAboutText);
}

QImage Skin::contrastBackground(int scale)
{
    return paintWindow(scale, QStringLiteral("CONTRAST"), drawContrastParts);
}
