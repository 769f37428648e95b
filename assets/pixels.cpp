// Writes a committed picture as the pixels the program shows, for its resources: three 32-bit
// words (width, height and QImage format) and then the rows, RGB32 where the picture is opaque
// and premultiplied ARGB32 where it is not, the formats Qt draws on the screen as they are.
//   tintora-pixels PICTURE.png OUTPUT
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <array>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: tintora-pixels PICTURE.png OUTPUT\n";
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        err << "cannot read " << argv[1] << '\n';
        return 1;
    }
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    const std::array<quint32, 3> header = {quint32(picture.width()), quint32(picture.height()),
                                           quint32(picture.format())};
    const auto headerSize = qint64(sizeof header);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char *>(header.data()), headerSize) != headerSize ||
        output.write(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()) !=
            picture.sizeInBytes()) {
        err << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
