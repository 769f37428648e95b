/*
 * Checks how a palette's path and format are settled and how the file is then written. target()
 * takes a path and a chosen format and gives the path to write and the format to use; save() takes
 * such a pair with the colours. The saving tests work in temporary folders that are removed with
 * their QTemporaryDir.
 */
#include "desktop/palettefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Makes the format known to Qt's meta-type system, through which QTest holds its columns; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Palette::Format)

namespace {

// A file that cannot be opened gives empty bytes, which cannot equal the palette text save()
// expects.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const std::vector<Colour::Rgb> colours{{255, 127, 80}, {18, 52, 86}};

} // namespace

class PaletteFileTest : public QObject
{
    Q_OBJECT

private slots:
    void target_data();
    void target();
    void save();
    void failure_data();
    void failure();
};

void PaletteFileTest::target_data()
{
    using Palette::Format;
    QTest::addColumn<QString>("path");
    QTest::addColumn<Format>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Format>("format");

    QTest::newRow("the extension's") << "/p/a.gpl" << Format::Json << "/p/a.gpl" << Format::Gpl;
    QTest::newRow("in capitals") << "/p/a.ASE" << Format::Css << "/p/a.ASE" << Format::Ase;
    QTest::newRow("none: the chosen type's")
        << "/p/a" << Format::Scss << "/p/a.scss" << Format::Scss;
    // Plain CSS and Tailwind share the extension css, so the chosen format decides between them;
    // with any other choice, as in the next row, css means plain CSS.
    QTest::newRow("css, Tailwind chosen")
        << "/p/a.css" << Format::Tailwind << "/p/a.css" << Format::Tailwind;
    QTest::newRow("css, another chosen") << "/p/a.css" << Format::Gpl << "/p/a.css" << Format::Css;
    // An unknown extension is kept, with nothing appended, and the chosen format is written under
    // it.
    QTest::newRow("of another kind") << "/p/a.txt" << Format::Json << "/p/a.txt" << Format::Json;
    // Only a dot in the last part of the path starts an extension.
    QTest::newRow("a dot in the folder") << "/p.d/a" << Format::Ase << "/p.d/a.ase" << Format::Ase;
}

void PaletteFileTest::target()
{
    QFETCH(QString, path);
    QFETCH(Palette::Format, chosen);
    QFETCH(QString, written);
    QFETCH(Palette::Format, format);
    const PaletteFile::Target target = PaletteFile::target(path, PaletteFile::filter(chosen));
    QCOMPARE(target.path, written);
    QCOMPARE(target.format, format);
}

// Named after the file; a file there before is replaced whole.
void PaletteFileTest::save()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Сайт.gpl"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Longer than the new palette, so writing over it without cutting it off would leave a tail of
    // x.
    old.write(QByteArray(10000, 'x'));
    old.close();
    QString error;
    QVERIFY(PaletteFile::save({path, Palette::Format::Gpl}, colours, &error));
    QCOMPARE(contents(path), QByteArray::fromStdString(Palette::gpl(colours, "Сайт")));
    // No temporary or backup file may remain beside the saved one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Сайт.gpl")});
}

void PaletteFileTest::failure_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder there") << QStringLiteral("taken.css");
    QTest::newRow("no such folder") << QStringLiteral("missing/a.css");
}

// Said, and what was there is left as it was.
void PaletteFileTest::failure()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    // taken.css is a folder with something in it, so a file can neither be written under that name
    // nor quietly take its place.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("taken.css/inside")));
    QString error;
    QVERIFY(!PaletteFile::save({folder.filePath(name), Palette::Format::Css}, colours, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QDir(folder.filePath(QStringLiteral("taken.css/inside"))).exists());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_APPLESS_MAIN(PaletteFileTest)
#include "tst_palettefile.moc"
