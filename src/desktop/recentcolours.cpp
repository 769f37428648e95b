#include "recentcolours.h"

#include "consoletext.h"
#include "core/recentlist.h"
#include "language/language.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// More than a list of codes ever needs; a larger file is read only this far.
constexpr qint64 largestRead = 64 * 1024;
// A change holds the lock for a moment. A lock whose holder is gone is taken over at once; one
// whose holder is alive, if stopped or stuck, is waited for this long and then left alone. The
// wait starts again each time the lock changes hands: many programs closing at once wait for one
// another, however long they take together.
constexpr int lockTimeout = 4000;
// Between tries, a wait that grows from the first to the longest, each a random part of it, so
// that programs waiting together do not all try at the same moments.
constexpr int firstPause = 20;
constexpr int longestPause = 320;
// A lock file that names no holder is one its holder was killed while writing, once it is this
// old.
constexpr int namelessLockAge = 3000;

// Empty where there is none: with neither HOME nor XDG_STATE_HOME, Qt's home is the root.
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
    if (qEnvironmentVariable("HOME").isEmpty())
        return {};
    return QDir::homePath() + QStringLiteral("/.local/state");
#endif
}

QString noPlace()
{
    return Language::translate("RecentColours",
                               "не задана ни HOME, ни XDG_STATE_HOME, и им нет места");
}

// The folder and the ones above it that are missing, each as XDG asks: the user's alone.
bool makeFolder(const QString &path)
{
#ifdef Q_OS_WIN
    // The user's local application data is the user's own already.
    return QDir().mkpath(path);
#else
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    const QString parent = folder.path();
    return (parent == path || makeFolder(parent)) &&
           (QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            QFileInfo(path).isDir());
#endif
}

struct FileReading
{
    RecentList::Reading reading;
    QString error; // why the file is there but cannot be read; empty where it is read or missing
};

// Opens the list to read without waiting: a FIFO in its place would wait for a writer for ever.
// Only a plain file is read. Returns why the file cannot be read; nothing where it is open, or
// missing (its folder too), which is no error.
QString openToRead(QFile &file)
{
#ifdef Q_OS_WIN
    if (!QFileInfo::exists(file.fileName()))
        return {};
    if (!QFileInfo(file.fileName()).isFile())
        return Language::translate("RecentColours", "это не обычный файл");
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
#else
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Language::translate("RecentColours", "это не обычный файл");
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return {};
#endif
}

FileReading readFile(const QString &path)
{
    QFile file(path);
    FileReading result;
    result.error = openToRead(file);
    if (!result.error.isEmpty() || !file.isOpen())
        return result;
    const QByteArray text = file.read(largestRead);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.reading = RecentList::read(std::string_view(text.constData(), std::size_t(text.size())));
    return result;
}

// A short write is followed by another for the rest, so that a failure says why.
bool writeAll(QIODevice &file, const std::string &text)
{
    for (qint64 at = 0; at < qint64(text.size());) {
        const qint64 written = file.write(text.data() + at, qint64(text.size()) - at);
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

// What tells one holding of the lock from the next: each holder makes the file anew.
QDateTime lockMade(const QString &lockPath)
{
    return QFileInfo(lockPath).lastModified();
}

// Tries the lock until it is taken, or one holder has held it for lockTimeout.
bool waitForLock(QLockFile &lock, const QString &path)
{
    QDeadlineTimer held(lockTimeout);
    QDateTime holding = lockMade(path);
    for (int pause = firstPause;; pause = std::min(2 * pause, longestPause)) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        const QDateTime now = lockMade(path);
        if (now != holding) {
            holding = now;
            held.setRemainingTime(lockTimeout);
        }
        if (held.hasExpired())
            return false;
        QThread::msleep(ulong(QRandomGenerator::global()->bounded(pause / 2, pause + 1)));
    }
}

// QLockFile sees a holder that is gone by the process id the lock file names. A stale time of
// 0 keeps it from taking over a lock by its age: a holder stopped for a while is alive all the
// same, and would write over the change once it goes on.
bool takeLock(QLockFile &lock, const QString &path)
{
    lock.setStaleLockTime(0);
    if (waitForLock(lock, path))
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
    const QString home = stateHome();
    return home.isEmpty() ? QString() : home + QStringLiteral("/tintora");
}

RecentColours::RecentColours(const QString &folder) : m_folder(folder) {}

QString RecentColours::filePath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QStringLiteral("/recent-colours");
}

std::vector<Colour::Rgb> RecentColours::colours(QString *error) const
{
    const FileReading read = m_folder.isEmpty() ? FileReading{{}, noPlace()} : readFile(filePath());
    if (error)
        *error = read.error;
    return read.reading.colours;
}

bool RecentColours::keep(Colour::Rgb colour)
{
    return change(
        [colour](std::vector<Colour::Rgb> &colours) { RecentList::add(colours, colour); });
}

bool RecentColours::clear()
{
    return change([](std::vector<Colour::Rgb> &colours) { colours.clear(); });
}

bool RecentColours::keepAtEnd(Colour::Rgb colour)
{
    return change(
        [colour](std::vector<Colour::Rgb> &colours) {
            if (colours.empty() || colours.front() != colour)
                RecentList::add(colours, colour);
        },
        Later::None);
}

// Changes that waited for a lock held by another program come first.
bool RecentColours::change(const Change &change, Later later)
{
    std::vector<Change> changes = std::exchange(m_waiting, {});
    changes.push_back(change);
    if (m_folder.isEmpty()) {
        warn(noPlace());
        return false;
    }
    if (!makeFolder(m_folder)) {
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
        if (later == Later::None) {
            ConsoleText::say(
                Language::translate("RecentColours",
                                    "tintora: «%1» занят другой программой; недавние цвета не "
                                    "сохранены.")
                    .arg(ConsoleText::path(filePath())));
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
    // Unbuffered: QSaveFile's commit replaces the file even where a buffered write fails as it
    // is flushed (a full disk), while a write of its own fails at once. A file not committed is
    // dropped.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, text) ||
        !file.commit()) {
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
// whatever it was can still be looked at; one that cannot be read is left as it is. None where
// the file is not changed.
std::optional<std::vector<Colour::Rgb>> RecentColours::readForChange()
{
    FileReading read = readFile(filePath());
    if (!read.error.isEmpty()) {
        warn(Language::translate("RecentColours", "«%1» не прочитать: %2")
                 .arg(ConsoleText::path(filePath()), read.error));
        return std::nullopt;
    }
    if (!read.reading.readable && !setAside())
        return std::nullopt;
    return std::move(read.reading.colours);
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
