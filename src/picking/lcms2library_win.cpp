/*
 * Carries the module handle as a void pointer and casts it back to HMODULE for the lookup and the
 * release.
 */
#include "lcms2library.h"

#include <windows.h>

namespace Lcms2Library {

void *open()
{
    return LoadLibraryW(L"liblcms2-2.dll");
}

void *symbol(void *library, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close(void *library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace Lcms2Library
