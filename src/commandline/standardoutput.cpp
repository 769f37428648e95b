#include "standardoutput.h"

#include "desktop/language.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace StandardOutput {

namespace {

bool closedAtStart = false;

void sayNotWritten(const char *reason)
{
    std::fprintf(
        stderr, "%s\n",
        qUtf8Printable(Language::translate("StandardOutput",
                                           "tintora: не удалось записать в стандартный вывод: %1.")
                           .arg(QString::fromLocal8Bit(reason))));
}

bool isClosed(int descriptor)
{
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

// A new descriptor is the lowest one free: input's is taken first.
void holdIfClosed()
{
    if (isClosed(STDIN_FILENO))
        open("/dev/null", O_WRONLY); // write-only: reading it fails with EBADF
    if (isClosed(STDOUT_FILENO)) {
        closedAtStart = true;
        open("/dev/null", O_WRONLY);
    }
}

bool write(const std::string &text)
{
    if (closedAtStart) {
        sayNotWritten(std::strerror(EBADF));
        return false;
    }
    errno = 0;
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) {
        sayNotWritten(std::strerror(errno != 0 ? errno : EIO));
        std::clearerr(stdout);
    }
    return written;
}

} // namespace StandardOutput
