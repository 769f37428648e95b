#include "recentcolours.h"

#include "consoletext.h"
#include "core/recentlist.h"
#include "language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// More than a list of codes ever needs; a larger file is read only this far.
constexpr qint64 largestRead = 64 * 1024;
// A change holds the lock for a moment. A lock whose holder is gone is taken over at once; one
// whose holder is alive, if stopped or stuck, is waited for this long and then left alone.
constexpr int lockTimeout = 4000;
// A lock file that names no holder is one its holder was killed while writing, once it is this
// old.
constexpr int namelessLockAge = 3000;

QString stateHome()
{
#ifdef Q_OS_WIN
    // The per-user application data that stays on this computer: %LOCALAPPDATA%.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG base directories are absolute: a relative one is ignored.
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
#endif
}

// A missing file is an empty list; one that is there but cannot be read (a folder, say) is
// one too, and error, where given, says why.
RecentList::Reading readFile(const QString &path, QString *error = nullptr)
{
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(largestRead) : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        if (error && file.exists())
            *error = file.errorString();
        return {};
    }
    return RecentList::read(std::string_view(text.constData(), std::size_t(text.size())));
}

// QLockFile sees a holder that is gone by the process id the lock file names. A stale time of
// 0 keeps it from taking over a lock by its age: a holder stopped for a while is alive all the
// same, and would write over the change once it goes on.
bool takeLock(QLockFile &lock, const QString &path)
{
    lock.setStaleLockTime(0);
    if (lock.tryLock(lockTimeout))
        return true;
    qint64 pid = 0;
    QString hostName;
    QString programName;
    if (lock.error() != QLockFile::LockFailedError ||
        lock.getLockInfo(&pid, &hostName, &programName))
        return false;
    const QFileInfo file(path);
    if (file.exists() &&
        file.lastModified().msecsTo(QDateTime::currentDateTime()) < namelessLockAge)
        return false;
    lock.removeStaleLockFile();
    return lock.tryLock(0);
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

std::vector<Colour::Rgb> RecentColours::colours(QString *error) const
{
    return readFile(filePath(), error).colours;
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

// Changes that waited for a lock held by another program come first.
bool RecentColours::change(const Change &change)
{
    std::vector<Change> changes = std::exchange(m_waiting, {});
    changes.push_back(change);
    if (!QDir().mkpath(m_folder)) {
        warn(Language::translate("RecentColours", "папку «%1» не создать")
                 .arg(ConsoleText::path(m_folder)));
        return false;
    }
    const QString lockPath = filePath() + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath)) {
        if (lock.error() != QLockFile::LockFailedError) {
            warn(Language::translate("RecentColours", "в папку «%1» не записать")
                     .arg(ConsoleText::path(m_folder)));
            return false;
        }
        m_waiting = std::move(changes);
        ConsoleText::say(
            Language::translate("RecentColours",
                                "tintora: «%1» занят другой программой; недавние цвета "
                                "сохранятся при следующем изменении.")
                .arg(ConsoleText::path(filePath())));
        return false;
    }
    std::optional<std::vector<Colour::Rgb>> read = readForChange();
    if (!read)
        return false;
    std::vector<Colour::Rgb> colours = std::move(*read);
    const std::vector<Colour::Rgb> before = colours;
    for (const Change &each : changes)
        each(colours);
    if (colours == before && QFile::exists(filePath()))
        return true;
    return save(colours);
}

// Replaces the list whole. QSaveFile writes through a symbolic link into the file it points to,
// which may hold more than codes; a linked list is written beside the link and takes its place.
bool RecentColours::save(const std::vector<Colour::Rgb> &colours)
{
    const bool linked = QFileInfo(filePath()).isSymLink();
    QSaveFile file(linked ? filePath() + QStringLiteral(".new") : filePath());
    const std::string text = RecentList::write(colours);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        warn(Language::translate("RecentColours", "«%1» не записать: %2")
                 .arg(ConsoleText::path(file.fileName()), ConsoleText::reason(file.errorString())));
        return false;
    }
    if (linked &&
        std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(filePath())) != 0) {
        warn(Language::translate("RecentColours", "«%1» не записать: %2")
                 .arg(ConsoleText::path(filePath()), QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

// Under the lock: a file that holds no list at all is set aside, not overwritten, so that
// whatever it was can still be looked at. None where it cannot be set aside.
std::optional<std::vector<Colour::Rgb>> RecentColours::readForChange()
{
    RecentList::Reading reading = readFile(filePath());
    if (!reading.readable && !setAside())
        return std::nullopt;
    return reading.colours;
}

// Two programs may each set a file aside within one second: a name in use gets a number, and
// a file set aside never replaces another (QFile::rename refuses to).
bool RecentColours::setAside()
{
    const QString stamped =
        filePath() + QStringLiteral(".") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = stamped;
    for (int number = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++number)
        aside = stamped + QStringLiteral("-%1").arg(number);
    QFile file(filePath());
    if (!file.rename(aside)) {
        warn(Language::translate("RecentColours",
                                 "«%1» — не список кодов цветов, и его не отложить: %2")
                 .arg(ConsoleText::path(filePath()), ConsoleText::reason(file.errorString())));
        return false;
    }
    ConsoleText::say(Language::translate("RecentColours",
                                         "tintora: «%1» — не список кодов цветов; он отложен "
                                         "как «%2», начат новый список.")
                         .arg(ConsoleText::path(filePath()), ConsoleText::path(aside)));
    return true;
}

// The program works on without its list; saying so once is enough.
void RecentColours::warn(const QString &message)
{
    if (m_warned)
        return;
    m_warned = true;
    ConsoleText::say(
        Language::translate("RecentColours", "tintora: недавние цвета не сохраняются: %1.")
            .arg(message));
}
