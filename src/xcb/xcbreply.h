#pragma once

#include <cstdlib>
#include <memory>

// An xcb reply or event, freed with the C library's free() once it goes out of scope.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> XcbReply<Reply> xcbReply(Reply *reply)
{
    return {reply, &std::free};
}
