#include "standardinput.h"

#include <climits>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace StandardInput {

// The C runtime reads in text mode unless told otherwise, where a Ctrl+Z byte (0x1A) ends the
// input unseen: the bytes are read as they are, a CR before a line's LF dropped with the line.
long long read(char *buffer, std::size_t size)
{
    [[maybe_unused]] static const int previousMode = _setmode(0, _O_BINARY);
    return _read(0, buffer, unsigned(size < INT_MAX ? size : INT_MAX));
}

// A pipe says how much it holds; a console, whether a key waits; a file always has more until
// its end.
bool moreWaiting()
{
    const HANDLE input = reinterpret_cast<HANDLE>(_get_osfhandle(0));
    switch (GetFileType(input)) {
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        return PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) && available > 0;
    }
    case FILE_TYPE_CHAR: {
        DWORD events = 0;
        return GetNumberOfConsoleInputEvents(input, &events) && events > 0;
    }
    default:
        return true;
    }
}

} // namespace StandardInput
