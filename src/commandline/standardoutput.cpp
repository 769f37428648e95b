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

} // namespace

void holdIfClosed()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    closedAtStart = true;
    const int held = open("/dev/null", O_WRONLY);
    if (held > STDOUT_FILENO || held == STDIN_FILENO) {
        dup2(held, STDOUT_FILENO);
        close(held);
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
