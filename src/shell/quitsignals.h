#pragma once

#include <QObject>

// SIGTERM, SIGHUP and SIGINT (a logout, the terminal TINTORA was started from closing, Ctrl+C
// there) close TINTORA's windows as a person's close does, so that what a close keeps is kept:
// the recent colour, and a copied text handed over. The program then ends by the signal, as
// its default action would have ended it. A signal ignored when TINTORA started stays ignored.
// On Windows the same holds for the console's Ctrl+C, Ctrl+Break and close, and for the end of
// the session. One object in a program, living as long as its event loop.
class QuitSignals : public QObject
{
public:
    explicit QuitSignals(QObject *parent = nullptr);

    // The first of the signals that arrived, or 0.
    int received();

    // Ends the program by that signal.
    [[noreturn]] void endBySignal();

private:
    void arrived();

    int m_received = 0;
};
