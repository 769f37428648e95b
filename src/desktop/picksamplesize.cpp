/*
 * Keeps one number as a line of text in a small file and checks it when it is read back, so that
 * an edited or damaged file gives 1.
 */
#include "picksamplesize.h"

#include "colour/samplearea.h"
#include "recentcolours.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace PickSampleSize {

namespace {

QString filePath()
{
    return RecentColours::defaultFolder() + QStringLiteral("/pick-size");
}

} // namespace

int saved()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    bool isNumber = false;
    const int size = file.read(16).trimmed().toInt(&isNumber);
    return isNumber && Colour::isSampleSize(size) ? size : 1;
}

void save(int size)
{
    QDir().mkpath(RecentColours::defaultFolder());
    QSaveFile file(filePath());
    // Without commit the old file stays, so a failed write changes nothing.
    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(size) + '\n') > 0)
        file.commit();
}

} // namespace PickSampleSize
