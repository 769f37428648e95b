#include "standardoutput.h"

#include "desktop/consoletext.h"
#include "desktop/language.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace StandardOutput {

namespace {

bool closedAtStart = false;

void sayNotWritten(const char *reason)
{
    ConsoleText::say(Language::translate("StandardOutput",
                                         "tintora: не удалось записать в стандартный вывод: %1.")
                         .arg(QString::fromLocal8Bit(reason)));
}

#ifdef _WIN32
constexpr char nullDevice[] = "NUL";

// -2: a program without a console has standard descriptors that lead nowhere.
bool isClosed(int descriptor)
{
    return _get_osfhandle(descriptor) < 0;
}
#else
constexpr char nullDevice[] = "/dev/null";

bool isClosed(int descriptor)
{
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}
#endif

} // namespace

// A new descriptor is the lowest one free: input's is taken first.
void holdIfClosed()
{
    if (isClosed(0))
        open(nullDevice, O_WRONLY); // write-only: reading it fails with EBADF
    if (isClosed(1)) {
        closedAtStart = true;
        open(nullDevice, O_WRONLY);
    }
}

bool write(const std::string &text)
{
    if (closedAtStart) {
        sayNotWritten(std::strerror(EBADF));
        return false;
    }
    errno = 0;
    const bool written = ConsoleText::write(stdout, text);
    if (!written) {
        sayNotWritten(std::strerror(errno != 0 ? errno : EIO));
        std::clearerr(stdout);
    }
    return written;
}

} // namespace StandardOutput
