#include "standardoutput.h"

#include "desktop/consoletext.h"
#include "language/language.h"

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

// Whether a write of what was given may begin; says why not.
bool writable()
{
    if (closedAtStart)
        sayNotWritten(std::strerror(EBADF));
    errno = 0;
    return !closedAtStart;
}

// A write's result, and where it failed, why.
bool reported(bool written)
{
    if (!written) {
        sayNotWritten(std::strerror(errno != 0 ? errno : EIO));
        std::clearerr(stdout);
    }
    return written;
}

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
    if (!writable())
        return false;
    return reported(ConsoleText::write(stdout, text));
}

bool writeBytes(const std::string &bytes)
{
    if (!writable())
        return false;
    std::fflush(stdout);
#ifdef _WIN32
    const int textMode = _setmode(_fileno(stdout), _O_BINARY);
#endif
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                         std::fflush(stdout) == 0;
#ifdef _WIN32
    if (textMode != -1)
        _setmode(_fileno(stdout), textMode);
#endif
    return reported(written);
}

} // namespace StandardOutput
