#include "cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr char NoWhere[] = "/dev/null";

// True when the descriptor was closed; it is then open on /dev/null.
bool FillIfClosed(int descriptor, int access) {
    if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) return false;
    const int opened = open(NoWhere, access);
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    }
    return true;
}

}  // namespace

StandardStreams::StandardStreams() {
    inputClosed_ = FillIfClosed(STDIN_FILENO, O_RDONLY);
    outputClosed_ = FillIfClosed(STDOUT_FILENO, O_WRONLY);
    FillIfClosed(STDERR_FILENO, O_WRONLY);
}
