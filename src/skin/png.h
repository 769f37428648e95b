#pragma once

#include <QImage>
#include <QString>

namespace Skin {

// Reads one of the program's own PNG pictures with Qt's built-in decoder only. Left to guess,
// Qt would load every image-format plugin to ask each whether it knows the file.
QImage readPng(const QString &path);

} // namespace Skin
