// Keeps colours in a recent-colours folder, one after another, as the program does: for the
// tests that run several at once, kill them midway, or give them a folder that cannot be
// written. Usage: recent-keeper FOLDER CODE... ; says "kept CODE" once each is in the file.
// recent-keeper --hold FOLDER takes the list's lock, says "held" and keeps it until it is ended.
#include "colour/colourtext.h"
#include "desktop/recentcolours.h"

#include <QCoreApplication>
#include <QLockFile>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: recent-keeper FOLDER CODE...\n", stderr);
        return 2;
    }
    if (arguments.at(1) == QLatin1String("--hold") && arguments.size() == 3) {
        QLockFile lock(RecentColours(arguments.at(2)).filePath() + QStringLiteral(".lock"));
        if (!lock.tryLock())
            return 1;
        std::puts("held");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    RecentColours recent(arguments.at(1));
    for (const QString &code : arguments.mid(2)) {
        const auto colour = Colour::readColourText(code.toStdString());
        if (!colour)
            return 2;
        if (!recent.keep(*colour))
            continue;
        std::printf("kept %s\n", qPrintable(code));
        std::fflush(stdout);
    }
    return 0;
}
