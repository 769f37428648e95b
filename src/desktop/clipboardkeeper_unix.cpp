#include "clipboardkeeper.h"

#include "keeper/keeperdisplay.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

namespace ClipboardKeeper {

namespace {

// How long the exit waits at most for the keeper to hold the clipboard; it usually takes a few
// milliseconds. Past that TINTORA ends anyway and the keeper takes the clipboard a little later.
constexpr int keeperStartMs = 100;

// The keeper lies where it is installed relative to the program, as it does in the build tree.
QByteArray keeperPath()
{
    return QFile::encodeName(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + TINTORA_KEEPER));
}

// Waits until the keeper closes its output, its sign that it holds the clipboard or has given
// up, or until the time is up.
void waitForEnd(int output)
{
    const QDeadlineTimer deadline(keeperStartMs);
    pollfd readable = {output, POLLIN, 0};
    char ignored[64];
    while (!deadline.hasExpired()) {
        const int ready = poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || read(output, ignored, sizeof ignored) <= 0)
            return;
    }
}

// Starts a program in a session of its own, so that neither TINTORA's end nor a closing
// terminal ends it, with its standard output on the given descriptor. It reads nothing, and gets
// none of TINTORA's open files but its standard error. Returns 0 or the error.
int startInOwnSession(char *const arguments[], int output)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t started;
    const int error = posix_spawn(&started, arguments[0], &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

// Starts the keeper and waits a moment for it to hold the clipboard. It lets go of standard
// error once it serves, so that it holds none of its starter's output open.
void startKeeper(const char *display, QByteArray text)
{
    QByteArray path = keeperPath();
    QByteArray displayName(display);
    char *const arguments[] = {path.data(), displayName.data(), text.data(), nullptr};
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return;
    const int error = startInOwnSession(arguments, output[1]);
    close(output[1]);
    if (error)
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("ClipboardKeeper",
                                            "tintora: скопированное уйдёт вместе с TINTORA: не "
                                            "запустить %1 (%2).")
                    .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(error)))));
    else
        waitForEnd(output[0]);
    close(output[0]);
}

// Qt's X11 platform hands the clipboard to a clipboard manager as the application ends, wherever
// it still owns the clipboard or the selection, and waits five seconds for a manager that never
// answers. The keeper hands the clipboard over itself, or keeps it: Qt is let see that the keeper
// holds it.
void leaveTheHandOverToTheKeeper(QClipboard *clipboard)
{
    const QDeadlineTimer deadline(keeperStartMs);
    while (clipboard->ownsClipboard() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        usleep(1000);
    }
}

} // namespace

void keepCopiedText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const bool x11 = QGuiApplication::platformName() == u"xcb";
    // The selection goes with TINTORA all the same; held, it too would be handed over by Qt.
    if (x11 && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    if (!clipboard->ownsClipboard())
        return;
    const char *display = KeeperDisplay::forThisSession();
    if (!display)
        return;
    startKeeper(display, clipboard->text().toUtf8());
    if (x11)
        leaveTheHandOverToTheKeeper(clipboard);
}

} // namespace ClipboardKeeper
