#pragma once

// Qt ends a program with an abort, and a core dump, when it cannot reach any display. Between
// these two calls, around making the application object, that becomes one clear line on
// standard error and exit status 1; what Qt and the libraries it tries say while it connects
// (libwayland writes to standard error itself) is held back until connected() and shown only
// then.
namespace DisplayConnection {

void expectConnection();
void connected();

} // namespace DisplayConnection
