// Covers the whole screen, every monitor of it, with a pattern whose every pixel tells where it
// is, for the picking tests. The left half is a one-pixel checkerboard of two colours, so a pick
// one pixel off, or off by a display scale, gives the other colour. In the right half each
// pixel's colour is its own position: red = x mod 256, green = y mod 256,
// blue = (x / 256) * 16 + y / 256. Run it at scale 1, so that its pixels are the screen's.
// Given a monitor's name (DUMMY1), it covers that monitor alone, the positions its own.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

namespace {

constexpr QRgb even = qRgb(0x12, 0x34, 0x56);
constexpr QRgb odd = qRgb(0xED, 0xCB, 0xA9);

QImage pattern(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (x < size.width() / 2)
                image.setPixel(x, y, (x + y) % 2 == 0 ? even : odd);
            else
                image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        }
    }
    return image;
}

class PatternWindow : public QRasterWindow
{
public:
    explicit PatternWindow(const QRect &area) : m_pattern(pattern(area.size()))
    {
        setFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        setTitle(QStringLiteral("TINTORA pick pattern"));
        setGeometry(area);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_pattern);
    }

private:
    QImage m_pattern;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QRect area = QGuiApplication::primaryScreen()->virtualGeometry();
    for (const QScreen *monitor : QGuiApplication::screens()) {
        if (argc > 1 && monitor->name() == QString::fromLocal8Bit(argv[1]))
            area = monitor->geometry();
    }
    PatternWindow window(area);
    window.show();
    return app.exec();
}
