// tintora-clipboard: keeps a text TINTORA copied on the clipboard once TINTORA has ended, and
// hands it to every program that pastes it. It ends when another program copies something, when
// a clipboard manager confirms it has taken the text over, when the display goes, or after a day.
//
//   tintora-clipboard x11|wayland TEXT
//
// TINTORA starts it as it ends, in a session of its own. Its standard output closes once the
// text is on the clipboard (TINTORA waits for that); messages, in TINTORA's language, go to
// standard error until then, and nowhere afterwards, so that it holds none of its starter's
// output open.
#include "keepermessage.h"
#include "selectionloader.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr auto lifetime = std::chrono::hours(24);

void closeOutput()
{
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    close(nothing);
}

void serveUntil(KeptSelection &selection, std::chrono::steady_clock::time_point deadline)
{
    pollfd display = {selection.descriptor(), POLLIN, 0};
    while (selection.serveArrived()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        if (poll(&display, 1, int(left.count())) < 0 && errno != EINTR)
            return;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const auto deadline = std::chrono::steady_clock::now() + lifetime;
    std::unique_ptr<KeptSelection> selection = argc == 3 ? SelectionLoader::load(argv[1]) : nullptr;
    if (!selection) {
        KeeperMessage::sayUsage();
        return 2;
    }
    // A program that stops reading before the end must not end the keeper, nor must it keep the
    // folder it was started from in use for a day, where that is a disk to unmount.
    std::signal(SIGPIPE, SIG_IGN);
    if (chdir("/") != 0)
        return 1;
    if (!selection->claim(argv[2]))
        return 1;
    closeOutput();
    serveUntil(*selection, deadline);
    return 0;
}
