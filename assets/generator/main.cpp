#include "icon.h"
#include "icowriter.h"
#include "skin.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// QFontInfo describes the font actually matched, so a substitute shows up as a different family
// name.
bool fontAvailable()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    return QFontInfo(font).family() == font.family();
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown on screen, and the generator must also run on machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: tintora-assets OUTPUT_DIR\n";
        return 2;
    }
    // The about text would silently come out in another font and change every redraw.
    if (!fontAvailable()) {
        err << "DejaVu Sans Bold is not installed\n";
        return 1;
    }

    const QDir output(arguments.at(1));
    const QList<std::pair<QString, QImage>> pictures = {
        {QStringLiteral("main.png"), Skin::mainBackground(1)},
        {QStringLiteral("main@2x.png"), Skin::mainBackground(2)},
        {QStringLiteral("about.png"), Skin::aboutBackground(1)},
        {QStringLiteral("about@2x.png"), Skin::aboutBackground(2)},
        {QStringLiteral("contrast.png"), Skin::contrastBackground(1)},
        {QStringLiteral("contrast@2x.png"), Skin::contrastBackground(2)},
        {QStringLiteral("tintora.png"), Icon::draw(48)},
        {QStringLiteral("tintora-256.png"), Icon::draw(256)},
    };
    for (const auto &[name, image] : pictures) {
        if (!image.save(output.filePath(name))) {
            err << "cannot write " << output.filePath(name) << '\n';
            return 1;
        }
    }
    // The program's own 48 pixels in 256 colours, and every size Windows shows, in 32-bit colour.
    QList<IcoWriter::Picture> icon = {{Icon::draw(48), true}};
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        icon.append({Icon::draw(size), false});
    if (!IcoWriter::write(icon, output.filePath(QStringLiteral("tintora.ico")))) {
        err << "cannot write " << output.filePath(QStringLiteral("tintora.ico")) << '\n';
        return 1;
    }
    return 0;
}
