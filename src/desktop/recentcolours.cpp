#include "recentcolours.h"

#include "core/recentlist.h"
#include "language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// More than a list of codes ever needs; a larger file is read only this far.
constexpr qint64 largestRead = 64 * 1024;
// A change holds the lock for a moment. A lock left by a program that died is taken over at
// once where its owner can be seen to be gone, and otherwise (a lock file it was killed while
// writing) once it is this old; waiting a little longer than that lets the change go through.
constexpr int staleLockTime = 3000;
constexpr int lockTimeout = 4000;

QString stateHome()
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG base directories are absolute: a relative one is ignored.
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

RecentList::Reading readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.read(largestRead);
    return RecentList::read(std::string_view(text.constData(), std::size_t(text.size())));
}

} // namespace

QString RecentColours::defaultFolder()
{
    return stateHome() + QStringLiteral("/tintora");
}

RecentColours::RecentColours(const QString &folder) : m_folder(folder) {}

QString RecentColours::filePath() const
{
    return m_folder + QStringLiteral("/recent-colours");
}

std::vector<Colour::Rgb> RecentColours::colours() const
{
    return readFile(filePath()).colours;
}

bool RecentColours::keep(Colour::Rgb colour)
{
    return change(
        [colour](std::vector<Colour::Rgb> &colours) { RecentList::add(colours, colour); });
}

bool RecentColours::keepIfNew(Colour::Rgb colour)
{
    return change([colour](std::vector<Colour::Rgb> &colours) {
        if (colours.empty() || colours.front() != colour)
            RecentList::add(colours, colour);
    });
}

bool RecentColours::clear()
{
    return change([](std::vector<Colour::Rgb> &colours) { colours.clear(); });
}

bool RecentColours::change(const Change &change)
{
    if (!QDir().mkpath(m_folder)) {
        warn(Language::translate("RecentColours", "папку «%1» не создать").arg(m_folder));
        return false;
    }
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockTime);
    if (!lock.tryLock(lockTimeout)) {
        warn(lock.error() == QLockFile::LockFailedError
                 ? Language::translate("RecentColours", "файл «%1» занят другой программой")
                       .arg(filePath())
                 : Language::translate("RecentColours", "в папку «%1» не записать").arg(m_folder));
        return false;
    }
    std::vector<Colour::Rgb> colours = readForChange();
    const std::vector<Colour::Rgb> before = colours;
    change(colours);
    if (colours == before && QFile::exists(filePath()))
        return true;

    QSaveFile file(filePath());
    const std::string text = RecentList::write(colours);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        warn(Language::translate("RecentColours", "«%1» не записать: %2")
                 .arg(filePath(), file.errorString()));
        return false;
    }
    return true;
}

// Under the lock: a file that holds no list at all is set aside, not overwritten, so that
// whatever it was can still be looked at.
std::vector<Colour::Rgb> RecentColours::readForChange()
{
    RecentList::Reading reading = readFile(filePath());
    if (!reading.readable)
        setAside();
    return reading.colours;
}

void RecentColours::setAside()
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString aside = filePath() + QStringLiteral(".") + stamp;
    if (QFile::rename(filePath(), aside)) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(Language::translate(
                                        "RecentColours",
                                        "tintora: «%1» — не список кодов цветов; он отложен как "
                                        "«%2», начат новый список.")
                                        .arg(filePath(), aside)));
    }
}

// The program works on without its list; saying so once is enough.
void RecentColours::warn(const QString &message)
{
    if (m_warned)
        return;
    m_warned = true;
    std::fprintf(stderr, "%s\n",
                 qUtf8Printable(Language::translate("RecentColours",
                                                    "tintora: недавние цвета не сохраняются: %1.")
                                    .arg(message)));
}
