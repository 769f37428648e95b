#include "displayconnection.h"

// Windows' desktop is always there for a program started in the user's session: nothing to
// hold back, and Qt's own messages go out as they come.
namespace DisplayConnection {

void expectConnection() {}

void connected() {}

} // namespace DisplayConnection
