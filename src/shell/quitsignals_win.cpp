#include "quitsignals.h"

#include <QApplication>

#include <atomic>
#include <functional>

#include <windows.h>

namespace {

// The console event that arrived first, plus one (Ctrl+C is event 0); 0 while none has.
std::atomic<int> firstEvent = 0;
std::function<void()> handOver; // to the program's own thread
HANDLE windowsClosed = nullptr;

// Windows calls this on a thread of its own. A console closing, or the session ending, ends the
// program as soon as this returns: it waits a moment for the windows to close first.
BOOL WINAPI consoleEvent(DWORD event)
{
    int none = 0;
    firstEvent.compare_exchange_strong(none, int(event) + 1);
    handOver();
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        WaitForSingleObject(windowsClosed, 3000);
    return TRUE;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    handOver = [this] {
        QMetaObject::invokeMethod(
            this, [this] { arrived(); }, Qt::QueuedConnection);
    };
    windowsClosed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(consoleEvent, TRUE);
    // A session that ends sends no console event to a program without a console: Qt says so
    // with aboutToQuit, and Windows ends the program soon after.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { QApplication::closeAllWindows(); });
}

int QuitSignals::received()
{
    if (m_received == 0)
        m_received = firstEvent.load();
    return m_received;
}

// As Windows' own handler of Ctrl+C ends a console program.
void QuitSignals::endBySignal()
{
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

void QuitSignals::arrived()
{
    if (received() == 0)
        return;
    QApplication::closeAllWindows();
    SetEvent(windowsClosed);
    QCoreApplication::quit();
}
