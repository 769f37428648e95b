/*
 * Works on the descriptor itself: read() waits for input, moreWaiting() asks without waiting.
 */
#include "standardinput.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace StandardInput {

long long read(char *buffer, std::size_t size)
{
    ssize_t got = 0;
    // A signal may interrupt the wait; that is no failure, so the read is tried again.
    do
        got = ::read(STDIN_FILENO, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

bool moreWaiting()
{
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    // A hang-up counts as well: the next read then returns at once.
    return poll(&input, 1, 0) > 0;
}

} // namespace StandardInput
