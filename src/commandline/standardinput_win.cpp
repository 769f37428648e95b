#include "standardinput.h"

#include <climits>

#include <io.h>
#include <windows.h>

namespace StandardInput {

long long read(char *buffer, std::size_t size)
{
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
