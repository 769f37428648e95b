#pragma once

#include <cstddef>

// Standard input read as it comes, not through stdio, which would wait for a whole buffer.
namespace StandardInput {

// What standard input has now, up to size bytes; 0 at its end, -1 where it cannot be read (errno
// says why).
long long read(char *buffer, std::size_t size);

// Whether more is there to read at once, without waiting.
bool moreWaiting();

} // namespace StandardInput
