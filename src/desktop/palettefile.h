#pragma once

#include "colour/colour.h"
#include "colour/palettewriters.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Colours saved as a palette file from the window: the format by the file's extension, the file
// written whole through a temporary file and a rename.
namespace PaletteFile {

// The save dialog's file types, one a format, and the one of a format.
QStringList filters();
QString filter(Palette::Format format);

struct Target
{
    QString path;
    Palette::Format format;
};

// Where and how to write what the save dialog gave: the format of the path's extension (a .css
// is Tailwind's where its type was chosen); a path without an extension gets the chosen type's,
// and one of another kind is written as the chosen type.
Target target(const QString &path, const QString &chosenFilter);

// Writes the palette, named after the file; false, with error set, where it could not be written,
// any file there before left whole.
bool save(const Target &target, const std::vector<Colour::Rgb> &colours, QString *error);

} // namespace PaletteFile
