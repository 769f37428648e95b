#include "quitsignals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A handler may do next to nothing: it writes the signal's number to a pipe, which the event
// loop reads.
int signalPipe[2] = {-1, -1};

extern "C" void writeToPipe(int number)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool wasIgnored(int number)
{
    struct sigaction current = {};
    return sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::arrived);
    struct sigaction action = {};
    action.sa_handler = writeToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : quitSignals) {
        if (!wasIgnored(number))
            sigaction(number, &action, nullptr);
    }
}

// Also a signal that arrived after the event loop ended counts.
int QuitSignals::received()
{
    unsigned char number = 0;
    while (signalPipe[0] >= 0 && read(signalPipe[0], &number, 1) == 1) {
        if (m_received == 0)
            m_received = number;
    }
    return m_received;
}

void QuitSignals::endBySignal()
{
    const int number = received();
    std::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(number);
    std::abort(); // not reached: the default action of each of the signals ends the program
}

// A window may refuse to close, as none of TINTORA's does; quitting ends the event loop anyway.
void QuitSignals::arrived()
{
    if (received() == 0)
        return;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
