/*
 * Offers the save dialog its file types, settles the path and format from its answer, and writes
 * the colours. One table, fileTypes, drives the choice: filters gives its rows as text in table
 * order, and target finds the chosen row again by that text's position.
 */
#include "palettefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace PaletteFile {

namespace {

struct FileType
{
    Palette::Format format;
    const char *extension;
    const char *label;
};

// The order matters: the first row stands in for an unknown filter, and the plain CSS row comes
// before Tailwind's, which shares its extension, so css means plain CSS unless Tailwind was
// chosen.
const std::array<FileType, 6> fileTypes{{
    {Palette::Format::Gpl, "gpl", QT_TRANSLATE_NOOP("PaletteFile", "Палитра GIMP")},
    {Palette::Format::Ase, "ase", QT_TRANSLATE_NOOP("PaletteFile", "Образцы Adobe (ASE)")},
    {Palette::Format::Css, "css", QT_TRANSLATE_NOOP("PaletteFile", "Переменные CSS")},
    {Palette::Format::Scss, "scss", QT_TRANSLATE_NOOP("PaletteFile", "Переменные SCSS")},
    {Palette::Format::Tailwind, "css", QT_TRANSLATE_NOOP("PaletteFile", "Тема Tailwind CSS")},
    {Palette::Format::Json, "json", QT_TRANSLATE_NOOP("PaletteFile", "Список JSON")},
}};

QString filterOf(const FileType &type)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(QCoreApplication::translate("PaletteFile", type.label),
             QString::fromLatin1(type.extension));
}

} // namespace

QStringList filters()
{
    QStringList list;
    for (const FileType &type : fileTypes)
        list.append(filterOf(type));
    return list;
}

QString filter(Palette::Format format)
{
    // The format must have a row in fileTypes, as the result is used without a check for end().
    const auto type =
        std::find_if(fileTypes.begin(), fileTypes.end(),
                     [format](const FileType &each) { return each.format == format; });
    return filterOf(*type);
}

Target target(const QString &path, const QString &chosenFilter)
{
    // indexOf gives -1 for text that is none of the filters; that becomes 0, the GIMP row.
    const qsizetype chosenIndex = std::max(filters().indexOf(chosenFilter), qsizetype(0));
    const FileType &chosen = fileTypes[std::size_t(chosenIndex)];
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return {path + u'.' + QString::fromLatin1(chosen.extension), chosen.format};
    // The chosen type is tried before the table: a.css is Tailwind's where that was chosen, while
    // with JSON chosen the loop below finds plain CSS.
    if (suffix == QLatin1String(chosen.extension))
        return {path, chosen.format};
    for (const FileType &type : fileTypes) {
        if (suffix == QLatin1String(type.extension))
            return {path, type.format};
    }
    return {path, chosen.format};
}

bool save(const Target &target, const std::vector<Colour::Rgb> &colours, QString *error)
{
    // Only the last extension is taken off: my.brand.gpl gives the name my.brand.
    const std::string bytes = Palette::written(
        target.format, colours, QFileInfo(target.path).completeBaseName().toStdString());
    QSaveFile file(target.path);
    // A short write fails the comparison, so commit is not reached and the temporary file is
    // dropped.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace PaletteFile
