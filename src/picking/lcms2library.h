#pragma once

// lcms2's shared library, loaded by its file's name on each system: Debian's on Linux, on Windows
// the DLL shipped beside the program.
namespace Lcms2Library {

// Null where it is not installed.
void *open();
// Null where the library has no such function.
void *symbol(void *library, const char *name);
void close(void *library);

} // namespace Lcms2Library
