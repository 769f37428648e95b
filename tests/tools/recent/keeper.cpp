// Keeps colours in a recent-colours folder, one after another, as the program does: for the
// tests that run several at once, kill them midway, or give them a folder that cannot be
// written. Usage: recent-keeper FOLDER CODE... ; says "kept CODE" once each is in the file.
// recent-keeper --hold FOLDER takes the list's lock, says "held" and keeps it until it is ended.
// recent-keeper --hand-on FOLDER takes it, says "held", and for six seconds lets it go and takes
// it again at once every second, as programs closing one after another would.
// recent-keeper FOLDER --at-end CODE keeps CODE as a program does as it ends.
// recent-keeper --list FOLDER writes the codes kept, or what keeps them from being read (status 1).
#include "colour/colour.h"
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
    const bool hold = arguments.at(1) == QLatin1String("--hold");
    const bool handOn = arguments.at(1) == QLatin1String("--hand-on");
    if ((hold || handOn) && arguments.size() == 3) {
        QLockFile lock(RecentColours(arguments.at(2)).filePath() + QStringLiteral(".lock"));
        if (!lock.tryLock())
            return 1;
        std::puts("held");
        std::fflush(stdout);
        while (hold)
            std::this_thread::sleep_for(std::chrono::hours(1));
        for (int turn = 0; turn < 6; ++turn) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            lock.unlock();
            lock.lock();
        }
        return 0;
    }
    if (arguments.at(1) == QLatin1String("--list") && arguments.size() == 3) {
        QString error;
        for (const Colour::Rgb &colour : RecentColours(arguments.at(2)).colours(&error))
            std::printf("%s\n", Colour::webCode(colour).c_str());
        if (error.isEmpty())
            return 0;
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    RecentColours recent(arguments.at(1));
    bool atEnd = false;
    for (const QString &code : arguments.mid(2)) {
        if (code == QLatin1String("--at-end")) {
            atEnd = true;
            continue;
        }
        const auto colour = Colour::readColourText(code.toStdString());
        if (!colour)
            return 2;
        if (!(atEnd ? recent.keepAtEnd(*colour) : recent.keep(*colour)))
            continue;
        std::printf("kept %s\n", qPrintable(code));
        std::fflush(stdout);
    }
    return 0;
}
