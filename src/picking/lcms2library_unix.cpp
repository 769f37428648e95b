/*
 * Loads lcms2 with dlopen(), binding its functions at load and keeping its symbols out of the
 * global scope.
 */
#include "lcms2library.h"

#include <dlfcn.h>

namespace Lcms2Library {

void *open()
{
    return dlopen("liblcms2.so.2", RTLD_NOW | RTLD_LOCAL);
}

void *symbol(void *library, const char *name)
{
    return dlsym(library, name);
}

void close(void *library)
{
    dlclose(library);
}

} // namespace Lcms2Library
