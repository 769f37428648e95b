// Reads screenshots and pictures for the end-to-end tests, one command a run:
//   imagecheck pixel PICTURE X Y [X Y ...]
//       the colour of each pixel as "r,g,b", one a line
//   imagecheck ink NORMAL PRESSED X Y WIDTH HEIGHT
//       the pixels of the area that differ between the two pictures (a button's glyph turned
//       black by a press): a line with the one colour they all had in NORMAL, then rows of X
//       (changed) and . over their bounding box; "no ink" if none changed, "blended ink" if
//       they had more than one colour before or are not black after; the area ends at the
//       pictures' edge
// Exits 2 on a picture it cannot read or a point outside it.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

QImage load(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        err << "imagecheck: cannot read " << path << "\n";
    return image.convertToFormat(QImage::Format_RGB32);
}

QString rgbText(QRgb rgb)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

int printPixels(const QStringList &args)
{
    const QImage image = load(args.value(0));
    if (image.isNull() || args.size() % 2 == 0)
        return 2;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QPoint point(args[i].toInt(), args[i + 1].toInt());
        if (!image.rect().contains(point)) {
            err << "imagecheck: " << point.x() << "," << point.y() << " is outside the picture\n";
            return 2;
        }
        out << rgbText(image.pixel(point)) << "\n";
    }
    return 0;
}

int printInk(const QStringList &args)
{
    const QImage normal = load(args.value(0));
    const QImage pressed = load(args.value(1));
    if (normal.isNull() || pressed.isNull() || normal.size() != pressed.size())
        return 2;
    // An area reaching past the pictures' edge, as one rounded up at a fractional scale can,
    // ends at it.
    const QRect area = QRect(args.value(2).toInt(), args.value(3).toInt(), args.value(4).toInt(),
                             args.value(5).toInt()) &
                       normal.rect();

    QRect inkBox;
    QSet<QRgb> colours;
    bool blended = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (normal.pixel(x, y) == pressed.pixel(x, y))
                continue;
            inkBox |= QRect(x, y, 1, 1);
            colours.insert(normal.pixel(x, y));
            blended = blended || pressed.pixel(x, y) != qRgb(0, 0, 0);
        }
    }
    if (colours.isEmpty()) {
        out << "no ink\n";
        return 0;
    }
    if (colours.size() > 1 || blended) {
        out << "blended ink\n";
        return 0;
    }
    out << rgbText(*colours.begin()) << "\n";
    for (int y = inkBox.top(); y <= inkBox.bottom(); ++y) {
        for (int x = inkBox.left(); x <= inkBox.right(); ++x)
            out << (normal.pixel(x, y) != pressed.pixel(x, y) ? 'X' : '.');
        out << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only pictures are read: no application object, and so no display, is needed.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("pixel"))
        return printPixels(args);
    if (command == QLatin1String("ink"))
        return printInk(args);
    err << "usage: imagecheck pixel PICTURE X Y [X Y ...] | ink NORMAL PRESSED X Y WIDTH HEIGHT\n";
    return 2;
}
