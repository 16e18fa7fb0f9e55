#include "cli/stdin_spool.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The signals that end the program before the spool can remove its file.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};
constexpr int EndingSignalCount = sizeof EndingSignals / sizeof EndingSignals[0];

// The file to remove if one of them comes: a fixed buffer, as a signal handler may not
// allocate. Empty while there is no spool.
char PendingRemoval[PATH_MAX];
// What each of those signals did before, given back when the spool goes.
struct sigaction PreviousActions[EndingSignalCount];

void RemoveAndEnd(int signal) {
    if (PendingRemoval[0] != '\0') unlink(PendingRemoval);
    ::signal(signal, SIG_DFL);
    raise(signal);
}

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : EndingSignals) sigaddset(&set, signal);
    return set;
}

// A signal the program was started with ignored (nohup's SIGHUP) stays ignored.
void RemoveOnEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_mask = EndingSignalSet();
    for (int i = 0; i < EndingSignalCount; ++i) {
        sigaction(EndingSignals[i], nullptr, &PreviousActions[i]);
        if (PreviousActions[i].sa_handler != SIG_IGN) {
            sigaction(EndingSignals[i], &action, nullptr);
        }
    }
}

void RestoreEndingSignals() {
    for (int i = 0; i < EndingSignalCount; ++i) {
        sigaction(EndingSignals[i], &PreviousActions[i], nullptr);
    }
}

// Holds the ending signals back while it lives, so that the handler never sees the pending
// name half written.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        const sigset_t ending = EndingSignalSet();
        sigprocmask(SIG_BLOCK, &ending, &previous_);
    }
    ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

bool WriteAll(int descriptor, const char* bytes, ssize_t count) {
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes += written;
        count -= written;
    }
    return true;
}

// Copies standard input to the descriptor until its end; false with errno set on failure.
bool CopyStandardInput(int descriptor) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!WriteAll(descriptor, buffer, got)) return false;
    }
}

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
}

}  // namespace

bool StdinSpool::Fill(std::string& problem) {
    // With standard input closed, the new file would take its descriptor and be read as it.
    if (fcntl(STDIN_FILENO, F_GETFD) < 0) {
        problem = std::string("standard input: ") + std::strerror(errno);
        return false;
    }
    std::string name = TemporaryFolder() + "/abacord-batch-XXXXXX";
    if (name.size() >= sizeof PendingRemoval) {
        problem = "cannot keep standard input in " + name + ": " + std::strerror(ENAMETOOLONG);
        return false;
    }
    int descriptor = -1;
    int createError = 0;
    {
        EndingSignalsHeld held;
        descriptor = mkstemp(name.data());  // mode 0600, never an existing file
        createError = errno;
        if (descriptor >= 0) {
            std::strcpy(PendingRemoval, name.c_str());
            path_ = name;
            RemoveOnEndingSignals();
        }
    }
    if (descriptor < 0) {
        problem = "cannot keep standard input in " + name + ": " + std::strerror(createError);
        return false;
    }

    bool copied = CopyStandardInput(descriptor);
    int copyError = errno;
    if (close(descriptor) != 0 && copied) {
        copied = false;
        copyError = errno;
    }
    if (!copied) {
        problem = std::string("standard input: ") + std::strerror(copyError);
        return false;
    }
    return true;
}

StdinSpool::~StdinSpool() {
    if (path_.empty()) return;
    EndingSignalsHeld held;
    unlink(path_.c_str());
    PendingRemoval[0] = '\0';
    RestoreEndingSignals();
}
