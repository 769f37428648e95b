/*
 * Makes the window font from a default QFont and registers the .ttf files found beside the
 * program; with no fonts folder the list is empty and nothing is added.
 */
#include "windowfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace Skin {

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(8);
    return font;
}

void addBundledFonts()
{
    // applicationDirPath() needs the application object, so that must exist first.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace Skin
