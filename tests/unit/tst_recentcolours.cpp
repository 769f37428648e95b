#include "colour/colour.h"
#include "core/recentlist.h"
#include "desktop/recentcolours.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The recent colours' file as several running programs, and a killed one, leave it.
class RecentColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keptAcrossProgramsNewestFirst();
    void keepAtEndKeepsOnlyAChange();
    void clearEmptiesTheList();
    void unreadableFileIsSetAside();
    void setAsideNeverReplacesAnother();
    void hugeFileIsReadToItsFirstCodes();
    void linkedListLeavesTheFileItPointsTo();
    void folderFollowsXdgStateHome();
    void unwritableFolderSaysSoOnceAndGoesOn();
    void foldersAreTheUsersAlone();
    void noHomeKeepsNoList();
    void failedWriteKeepsTheOldList();
    void unreachableListIsAnError();
    void notAPlainFileIsRefused_data();
    void notAPlainFileIsRefused();
    void lockHeldElsewhere_data();
    void lockHeldElsewhere();
    void lockChangingHandsIsWaitedFor();
    void lockHeldAtTheEndSaysTheColourIsLost();
    void programsKeepingAtOnceLoseNothing();
    void killedWhileKeepingLeavesAWholeList();

private:
    QString file() const { return m_folder->path() + QStringLiteral("/recent-colours"); }
    QByteArray fileText() const;
    QProcess *startKeeper(const QStringList &codes, const QString &folder);

    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

QString code(int i)
{
    return QStringLiteral("%1").arg(i * 0x010203 & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QStringList codes(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << code(i);
    return list;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// This machine as a lock file names it: on Windows, the computer's name, in capitals, which is
// not its host name.
QByteArray lockHostName(const QString &folder)
{
    QLockFile lock(folder + QStringLiteral("/host.lock"));
    QString host;
    if (!lock.tryLock() || !lock.getLockInfo(nullptr, &host, nullptr))
        qFatal("cannot take a lock in %s", qPrintable(folder));
    return host.toUtf8();
}

QStringList codes(const std::vector<Colour::Rgb> &colours)
{
    QStringList list;
    for (const Colour::Rgb &colour : colours)
        list << QString::fromStdString(Colour::webCode(colour));
    return list;
}

// A keeper that went on to its end, kept nothing and said why in one line.
void expectRefusedOnce(QProcess *keeper)
{
    QVERIFY(keeper->waitForFinished());
    QCOMPARE(keeper->exitCode(), 0);
    QCOMPARE(keeper->readAllStandardOutput(), QByteArray());
    const QByteArray said = keeper->readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("tintora: "), said.constData());
}

} // namespace

void RecentColoursTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QByteArray RecentColoursTest::fileText() const
{
    return readFile(file());
}

QProcess *RecentColoursTest::startKeeper(const QStringList &codes, const QString &folder)
{
    auto *keeper = new QProcess(this);
    keeper->start(QStringLiteral(KEEPER), QStringList{folder} + codes);
    return keeper;
}

void RecentColoursTest::keptAcrossProgramsNewestFirst()
{
    RecentColours first(m_folder->path());
    RecentColours second(m_folder->path());
    first.keep({255, 128, 0});
    second.keep({0, 0, 0});
    first.keep({1, 2, 3});
    second.keep({255, 128, 0});
    QCOMPARE(codes(first.colours()), QStringList({"FF8000", "010203", "000000"}));
    QCOMPARE(fileText(), "FF8000\n010203\n000000\n");
}

void RecentColoursTest::keepAtEndKeepsOnlyAChange()
{
    RecentColours recent(m_folder->path());
    recent.keep({1, 1, 1});
    recent.keep({2, 2, 2});
    recent.keepAtEnd({2, 2, 2});
    QCOMPARE(codes(recent.colours()), QStringList({"020202", "010101"}));
    recent.keepAtEnd({1, 1, 1});
    QCOMPARE(codes(recent.colours()), QStringList({"010101", "020202"}));
}

void RecentColoursTest::clearEmptiesTheList()
{
    RecentColours recent(m_folder->path());
    recent.keep({1, 1, 1});
    recent.clear();
    QVERIFY(recent.colours().empty());
    QVERIFY(QFile::exists(file()));
}

void RecentColoursTest::unreadableFileIsSetAside()
{
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0", 11);
    writeFile(file(), garbage);

    RecentColours recent(m_folder->path());
    QVERIFY(recent.colours().empty());
    recent.keep({255, 128, 0});
    QCOMPARE(fileText(), "FF8000\n");
    const QStringList aside =
        QDir(m_folder->path()).entryList({QStringLiteral("recent-colours.2*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(m_folder->filePath(aside.first())), garbage);
}

// Files set aside a moment ago, by this program or another, under the names this second and the
// next two give: a new one set aside takes another name.
void RecentColoursTest::setAsideNeverReplacesAnother()
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    for (int second = 0; second < 3; ++second) {
        earlier << file() + u'.' + now.addSecs(second).toString(u"yyyy-MM-dd-HHmmss");
        writeFile(earlier.last(), "set aside earlier\n");
    }
    writeFile(file(), "no list\n");

    QVERIFY(RecentColours(m_folder->path()).keep({255, 128, 0}));
    QCOMPARE(fileText(), "FF8000\n");
    for (const QString &name : earlier)
        QCOMPARE(readFile(name), "set aside earlier\n");
    QStringList aside =
        QDir(m_folder->path()).entryList({QStringLiteral("recent-colours.2*")}, QDir::Files);
    for (const QString &name : earlier)
        aside.removeOne(QFileInfo(name).fileName());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(m_folder->filePath(aside.first())), "no list\n");
}

void RecentColoursTest::hugeFileIsReadToItsFirstCodes()
{
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(codes(0, 40).join(u'\n').toLatin1() + '\n');
    f.write(QByteArray(1024 * 1024, 'x'));
    f.close();

    RecentColours recent(m_folder->path());
    QCOMPARE(codes(recent.colours()), codes(0, 32));
    recent.keep({255, 255, 255});
    QCOMPARE(codes(recent.colours()), QStringList("FFFFFF") + codes(0, 31));
}

// A list kept elsewhere, say among a person's own files, is read through its link; the first
// change puts a plain list in the link's place and leaves that file as it was.
void RecentColoursTest::linkedListLeavesTheFileItPointsTo()
{
#ifdef Q_OS_WIN
    QSKIP("A Windows shortcut is no link to read through");
#endif
    const QString target = m_folder->filePath(QStringLiteral("notes"));
    const QByteArray notes("# colours for the site\nAAAAAA\nthe logo's orange:\nFF8000\n");
    writeFile(target, notes);
    QVERIFY(QFile::link(target, file()));

    RecentColours recent(m_folder->path());
    QCOMPARE(codes(recent.colours()), QStringList({"AAAAAA", "FF8000"}));
    QVERIFY(recent.keep({0, 0, 0}));
    QCOMPARE(readFile(target), notes);
    QVERIFY(!QFileInfo(file()).isSymLink());
    QCOMPARE(fileText(), "000000\nAAAAAA\nFF8000\n");
}

void RecentColoursTest::folderFollowsXdgStateHome()
{
#ifdef Q_OS_WIN
    // Windows has no XDG folders: the list is in the user's local application data.
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    QCOMPARE(RecentColours::defaultFolder(),
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tintora");
    qunsetenv("XDG_STATE_HOME");
#else
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    QCOMPARE(RecentColours::defaultFolder(), "/somewhere/state/tintora");
    qputenv("XDG_STATE_HOME", "relative/is/ignored");
    QCOMPARE(RecentColours::defaultFolder(), QDir::homePath() + "/.local/state/tintora");
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(RecentColours::defaultFolder(), QDir::homePath() + "/.local/state/tintora");
#endif
}

// A folder below a plain file can be made by nobody, root included.
void RecentColoursTest::unwritableFolderSaysSoOnceAndGoesOn()
{
    QFile plain(m_folder->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    expectRefusedOnce(startKeeper(codes(0, 3), plain.fileName() + QStringLiteral("/tintora")));
}

// Each folder made for the list is the user's alone, whatever the umask lets others have.
void RecentColoursTest::foldersAreTheUsersAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("The folder's permissions are Windows' own");
#else
    const QString state = m_folder->filePath(QStringLiteral("state"));
    const mode_t umaskBefore = umask(022);
    const bool kept = RecentColours(state + QStringLiteral("/tintora")).keep({1, 2, 3});
    umask(umaskBefore);
    QVERIFY(kept);
    for (const QString &folder : {state, state + QStringLiteral("/tintora")}) {
        struct stat made = {};
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, mode_t(0700));
    }
#endif
}

// Without a home nor a state folder there is no place for the list: none is read or made (at
// the root, say), and a change says so.
void RecentColoursTest::noHomeKeepsNoList()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the list in the user's local application data");
#else
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_STATE_HOME");
    QStringList folders;
    qunsetenv("HOME");
    folders << RecentColours::defaultFolder();
    qputenv("HOME", "");
    folders << RecentColours::defaultFolder();
    qputenv("HOME", home);
    QCOMPARE(folders, QStringList({QString(), QString()}));

    RecentColours recent(folders.first());
    QString error;
    QVERIFY(recent.colours(&error).empty());
    QVERIFY(!error.isEmpty());
    QVERIFY(!recent.keep({1, 2, 3}));
#endif
}

// A file system with room for the lock but not for the list (here a limit on a file's size):
// the change fails, and the list is as it was.
void RecentColoursTest::failedWriteKeepsTheOldList()
{
#ifndef Q_OS_UNIX
    QSKIP("No limit on a file's size to set");
#else
    const QByteArray list = codes(0, 32).join(u'\n').toLatin1() + '\n';
    writeFile(file(), list);
    RecentColours recent(m_folder->path());
    rlimit before = {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = rlim_t(list.size()) - 24; // the lock file takes about 100 bytes
    std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool kept = recent.keep({255, 255, 255});
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(!kept);
    QCOMPARE(fileText(), list);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList("recent-colours"));
#endif
}

// A list in a folder that cannot be entered is not a missing one: reading it is an error.
void RecentColoursTest::unreachableListIsAnError()
{
#ifndef Q_OS_UNIX
    QSKIP("No folder to forbid entering");
#else
    writeFile(file(), "FF8000\n");
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(m_folder->path(), open & ~QFile::ExeOwner));
    // Root enters any folder: it looks for the list as another user.
    const bool root = geteuid() == 0;
    const bool asAnother = !root || seteuid(65534) == 0;
    QString error;
    const std::vector<Colour::Rgb> colours = RecentColours(m_folder->path()).colours(&error);
    if (root)
        QCOMPARE(seteuid(0), 0);
    QVERIFY(QFile::setPermissions(m_folder->path(), open));
    QVERIFY(asAnother);
    QVERIFY(colours.empty());
    QVERIFY(!error.isEmpty());
#endif
}

// Something other than a plain file where the list belongs is neither waited on (a FIFO would
// wait for a writer for ever) nor replaced: reading it is an error, and a change says so once
// and goes on. The keeper stands for the program, and would hang where the list is waited on.
void RecentColoursTest::notAPlainFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << "fifo";
#endif
    QTest::newRow("folder") << "folder";
}

void RecentColoursTest::notAPlainFileIsRefused()
{
    QFETCH(QString, kind);
#ifdef Q_OS_UNIX
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
#endif
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(file()));

    QProcess lister;
    lister.start(QStringLiteral(KEEPER), {QStringLiteral("--list"), m_folder->path()});
    QVERIFY(lister.waitForFinished());
    QCOMPARE(lister.exitCode(), 1);
    QCOMPARE(lister.readAllStandardOutput(), QByteArray());
    QCOMPARE(lister.readAllStandardError().count('\n'), 1);

    expectRefusedOnce(startKeeper(codes(0, 2), m_folder->path()));
    QCOMPARE(
        QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList("recent-colours"));
}

// A lock held by another program, its file dated a minute ago. A holder alive but stopped is
// waited for and its lock left alone, also where the file system keeps no lock of the file's
// own (the holder only named in it): the colour waits for the next change. A lock whose holder
// is gone, or whose file names no holder, is taken over.
void RecentColoursTest::lockHeldElsewhere_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("keptAtOnce");

#ifdef Q_OS_UNIX
    // Stopped by SIGSTOP: alive, and doing nothing with the lock for as long as it is stopped.
    QTest::newRow("holder stopped") << "recent-keeper --hold" << false;
    QTest::newRow("holder stopped, only named") << "sleep" << false;
#endif
    QTest::newRow("holder gone") << "gone" << true;
    QTest::newRow("no holder named") << "" << true;
}

void RecentColoursTest::lockHeldElsewhere()
{
    QFETCH(QString, holder);
    QFETCH(bool, keptAtOnce);

    const QString lockPath = file() + QStringLiteral(".lock");
    const QByteArray host = lockHostName(m_folder->path());
    QProcess holding;
    if (holder == u"recent-keeper --hold") {
        holding.start(QStringLiteral(KEEPER), {QStringLiteral("--hold"), m_folder->path()});
        QVERIFY(holding.waitForReadyRead());
        QCOMPARE(holding.readAllStandardOutput().trimmed(), "held");
    } else if (holder == u"sleep") {
        holding.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holding.waitForStarted());
        writeFile(lockPath, QByteArray::number(holding.processId()) + "\nsleep\n" + host + '\n');
    } else {
        writeFile(lockPath,
                  holder.isEmpty() ? QByteArray() : "2147483646\ntintora\n" + host + '\n');
    }
#ifdef Q_OS_UNIX
    if (holding.state() == QProcess::Running)
        QCOMPARE(::kill(pid_t(holding.processId()), SIGSTOP), 0);
#endif
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    lockFile.close(); // Windows removes no file that is open

    RecentColours recent(m_folder->path());
    QCOMPARE(recent.keep({1, 1, 1}), keptAtOnce);
    QCOMPARE(fileText(), keptAtOnce ? "010101\n" : "");
    if (holding.state() == QProcess::Running) {
        holding.kill();
        QVERIFY(holding.waitForFinished());
    }
    QVERIFY(recent.keep({2, 2, 2}));
    QCOMPARE(fileText(), "020202\n010101\n");
}

// Programs holding the lock one after another, a second each (as many closing at once do, each
// for a moment), are waited for however long they take together: the wait gives up only on one
// holder that keeps the lock for long.
void RecentColoursTest::lockChangingHandsIsWaitedFor()
{
    QProcess holding;
    holding.start(QStringLiteral(KEEPER), {QStringLiteral("--hand-on"), m_folder->path()});
    QVERIFY(holding.waitForReadyRead());
    QCOMPARE(holding.readAllStandardOutput().trimmed(), "held");

    RecentColours recent(m_folder->path());
    QVERIFY(recent.keep({1, 1, 1}));
    QCOMPARE(fileText(), "010101\n");
    QVERIFY(holding.waitForFinished());
    QCOMPARE(holding.exitCode(), 0);
}

// A program ending while another holds the lock for long cannot keep its colour with a later
// change: it says so, and not that the colour waits for the next one.
void RecentColoursTest::lockHeldAtTheEndSaysTheColourIsLost()
{
    QProcess holding;
    holding.start(QStringLiteral(KEEPER), {QStringLiteral("--hold"), m_folder->path()});
    QVERIFY(holding.waitForReadyRead());
    QProcess *goingOn = startKeeper({QStringLiteral("010101")}, m_folder->path());
    QProcess *ending =
        startKeeper({QStringLiteral("--at-end"), QStringLiteral("010101")}, m_folder->path());
    QByteArray said[2];
    for (QProcess *keeper : {goingOn, ending}) {
        QVERIFY(keeper->waitForFinished());
        QCOMPARE(keeper->readAllStandardOutput(), QByteArray());
        said[keeper == ending] = keeper->readAllStandardError();
        QCOMPARE(said[keeper == ending].count('\n'), 1);
    }
    QVERIFY2(said[0] != said[1], said[1].constData());
    holding.kill();
    QVERIFY(holding.waitForFinished());
}

void RecentColoursTest::programsKeepingAtOnceLoseNothing()
{
    QProcess *one = startKeeper(codes(0, 16), m_folder->path());
    QProcess *other = startKeeper(codes(100, 16), m_folder->path());
    QVERIFY(one->waitForFinished());
    QVERIFY(other->waitForFinished());
    QCOMPARE(one->exitCode(), 0);
    QCOMPARE(other->exitCode(), 0);

    QStringList kept = codes(RecentColours(m_folder->path()).colours());
    kept.sort();
    QStringList all = codes(0, 16) + codes(100, 16);
    all.sort();
    QCOMPARE(kept, all);
}

// However a keeper is cut short, the file is a whole list that holds every colour it had said
// was kept, newest first, perhaps with the one it was keeping when it died. A keeper takes a
// second or more to start under Wine, where the Windows build's tests run: there, a tenth of the
// rounds go through the same code, which the Linux build's rounds go through in full.
void RecentColoursTest::killedWhileKeepingLeavesAWholeList()
{
#ifdef _WIN32
    constexpr int rounds = 20;
#else
    constexpr int rounds = 200;
#endif
    const QStringList stream = codes(1, 20000);
    QStringList confirmed;
    QRandomGenerator random(20261214);
    for (int round = 0; round < rounds; ++round) {
        QProcess *keeper = startKeeper(stream.mid(confirmed.size(), 100), m_folder->path());
        // Killed once it is under way, at any moment of keeping the next colours.
        QVERIFY(keeper->waitForReadyRead());
        QTest::qWait(int(random.bounded(8)));
        keeper->kill();
        QVERIFY(keeper->waitForFinished());
        const QList<QByteArray> said = keeper->readAllStandardOutput().split('\n');
        for (const QByteArray &line : said) {
            if (line.startsWith("kept "))
                confirmed << QString::fromLatin1(line.mid(5).trimmed()); // also "\r\n"
        }
        delete keeper;

        const QByteArray text = fileText();
        const RecentList::Reading reading =
            RecentList::read(std::string_view(text.constData(), std::size_t(text.size())));
        QVERIFY2(reading.readable, text.constData());
        QStringList kept = codes(reading.colours);
        const bool dyingKept = !kept.isEmpty() && kept.first() == stream.value(confirmed.size());
        if (dyingKept)
            kept.removeFirst();
        const qsizetype room = qsizetype(RecentList::capacity) - (dyingKept ? 1 : 0);
        QStringList expected;
        for (qsizetype i = confirmed.size() - 1; i >= 0 && expected.size() < room; --i)
            expected << confirmed.at(i);
        QCOMPARE(kept, expected);
    }
    qInfo("%lld colours kept in %d rounds", (long long)confirmed.size(), rounds);
    QVERIFY(confirmed.size() >= rounds);
}

QTEST_GUILESS_MAIN(RecentColoursTest)
#include "tst_recentcolours.moc"
