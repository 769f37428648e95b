/*
 * Reads and writes one colour code in a small file, opened anew for each call, so the object
 * itself holds only the folder and whether a failure has been reported.
 */
#include "keptbackground.h"

#include "colour/colourtext.h"
#include "language/language.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QString fileIn(const QString &folder)
{
    return folder + QStringLiteral("/contrast-background");
}

} // namespace

KeptBackground::KeptBackground(const QString &folder) : m_folder(folder) {}

Colour::Rgb KeptBackground::colour() const
{
    QFile file(fileIn(m_folder));
    if (!file.open(QIODevice::ReadOnly))
        return {255, 255, 255};
    // Trimming takes off the newline that keep writes; text that reads as no colour gives white.
    const QByteArray code = file.read(64).trimmed();
    return Colour::readColourText(code.toStdString()).value_or(Colour::Rgb{255, 255, 255});
}

bool KeptBackground::keep(Colour::Rgb colour)
{
    QSaveFile file(fileIn(m_folder));
    // The order matters: the temporary file is made in the folder, which must exist first, and
    // only commit puts it in place of the old one.
    const bool kept = QDir().mkpath(m_folder) && file.open(QIODevice::WriteOnly) &&
                      file.write(QByteArray::fromStdString(Colour::webCode(colour) + '\n')) > 0 &&
                      file.commit();
    if (!kept && !m_said) {
        const QString line = Language::translate(
            "KeptBackground", "tintora: фон окна «Контраст» не сохранить в «%1»: %2.");
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.arg(file.fileName(), file.errorString())));
        m_said = true;
    }
    return kept;
}
