#include "core/colour.h"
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

// The recent colours' file as several running programs, and a killed one, leave it.
class RecentColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keptAcrossProgramsNewestFirst();
    void keepIfNewKeepsOnlyAChange();
    void clearEmptiesTheList();
    void unreadableFileIsSetAside();
    void setAsideNeverReplacesAnother();
    void hugeFileIsReadToItsFirstCodes();
    void linkedListLeavesTheFileItPointsTo();
    void folderFollowsXdgStateHome();
    void unwritableFolderSaysSoOnceAndGoesOn();
    void lockHeldElsewhere_data();
    void lockHeldElsewhere();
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

void RecentColoursTest::keepIfNewKeepsOnlyAChange()
{
    RecentColours recent(m_folder->path());
    recent.keep({1, 1, 1});
    recent.keep({2, 2, 2});
    recent.keepIfNew({2, 2, 2});
    QCOMPARE(codes(recent.colours()), QStringList({"020202", "010101"}));
    recent.keepIfNew({1, 1, 1});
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

    QProcess *keeper = startKeeper(codes(0, 3), plain.fileName() + QStringLiteral("/tintora"));
    QVERIFY(keeper->waitForFinished());
    QCOMPARE(keeper->exitCode(), 0);
    QCOMPARE(keeper->readAllStandardOutput(), QByteArray());
    const QByteArray said = keeper->readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("tintora: "), said.constData());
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
        QCOMPARE(holding.readAllStandardOutput(), "held\n");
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
