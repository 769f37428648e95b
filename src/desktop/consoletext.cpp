/*
 * Writes UTF-8 text to a stream by one of two routes: as bytes through stdio, or, for a Windows
 * console, as UTF-16 straight to the console. write chooses the route, and say goes through it;
 * path and reason only prepare words for a message.
 */
#include "consoletext.h"

#include <QDir>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace ConsoleText {

namespace {

bool writeBytes(std::FILE *stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

#ifdef _WIN32
// A console is written in pieces: Windows once refused more than 64 KiB at a time.
bool writeToConsole(HANDLE console, std::string_view text)
{
    constexpr qsizetype piece = 8192;
    const QString wide = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (qsizetype start = 0; start < wide.size(); start += piece) {
        // Counted in UTF-16 units: 20000 of them go as 8192, 8192 and 3616.
        const auto size = DWORD(std::min(piece, wide.size() - start));
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.utf16() + start, size, &written, nullptr) ||
            written != size)
            return false;
    }
    return true;
}
#endif

} // namespace

bool write(std::FILE *stream, std::string_view text)
{
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which then gets bytes. The flush comes first
    // because WriteConsoleW bypasses the stream's buffer: text still in it would appear after
    // this.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
        return std::fflush(stream) == 0 && writeToConsole(handle, text);
#endif
    return writeBytes(stream, text);
}

void say(const QString &line)
{
    // A message that cannot be written is dropped, and the stream's error mark is cleared with it.
    if (!write(stderr, (line + u'\n').toStdString()))
        std::clearerr(stderr);
}

QString path(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString reason(QString errorText)
{
    if (errorText.endsWith(u'.'))
        errorText.chop(1);
    return errorText;
}

} // namespace ConsoleText
