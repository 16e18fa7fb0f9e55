#include "cli/macro_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/exchange/macro_file.h"

namespace {

constexpr char StandardInputName[] = "-";
constexpr char StandardInputWord[] = "standard input";

std::string ExpressionName(const MacroSource& source) {
    return "-e #" + std::to_string(source.expression);
}

std::string Reason(int error) {
    return std::strerror(error);
}

bool IsStream(const struct stat& kind) {
    return !S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode);
}

// All the descriptor gives until its end, up to the limit; false, with the reason, when that
// cannot be had.
bool ReadAll(int descriptor, std::string& text, std::string& problem) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = Reason(errno);
            return false;
        }
        if (got == 0) return true;
        if (static_cast<int64_t>(text.size()) + got > KeptLimit) {
            problem = std::string("more than ") + KeptLimitText +
                      "; a stream named more than once is kept to that size";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

std::FILE* OpenText(const std::string& text, std::string& problem) {
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (stream == nullptr) problem = Reason(errno);
    return stream;
}

// Takes the descriptor: closed with the stream, or at once when no stream can be made.
std::FILE* StreamOn(int descriptor, std::string& problem) {
    std::FILE* stream = fdopen(descriptor, "r");
    if (stream == nullptr) {
        problem = Reason(errno);
        close(descriptor);
    }
    return stream;
}

}  // namespace

std::string ProblemName(const MacroSource& source) {
    if (source.isExpression) return ExpressionName(source);
    if (source.text == StandardInputName) return StandardInputWord;
    return source.text;
}

MacroStreams::MacroStreams(const std::vector<MacroSource>& sources, bool inputClosed)
    : inputClosed_(inputClosed) {
    for (const MacroSource& source : sources) {
        Identity identity;
        if (StreamIdentity(source, identity)) ++namings_[identity];
    }
}

// A stream is known by its kind before it is opened: even the quick open of a check would take
// a named pipe's writer and leave the real read waiting for another.
bool MacroStreams::StreamIdentity(const MacroSource& source, Identity& identity) const {
    if (source.isExpression) return false;
    struct stat kind;
    if (source.text == StandardInputName) {
        if (inputClosed_ || fstat(STDIN_FILENO, &kind) != 0) return false;
    } else if (stat(source.text.c_str(), &kind) != 0 || !IsStream(kind)) {
        return false;
    }
    identity = {kind.st_dev, kind.st_ino};
    return true;
}

std::FILE* MacroStreams::Open(const MacroSource& source, std::string& name, std::string& problem) {
    name = source.isExpression ? ExpressionName(source) : source.text;
    struct stat kind;
    std::FILE* stream = nullptr;
    if (source.isExpression) {
        stream = OpenText(source.text, problem);
    } else if (name == StandardInputName) {
        stream = OpenStandardInput(problem);
    } else if (stat(name.c_str(), &kind) == 0 && IsStream(kind)) {
        stream = OpenNamedStream(name, {kind.st_dev, kind.st_ino}, problem);
    } else {
        stream = OpenMacro(name.c_str(), &problem);
    }
    if (stream == nullptr) problem = ProblemName(source) + ": " + problem;
    return stream;
}

std::FILE* MacroStreams::OpenStandardInput(std::string& problem) {
    struct stat kind;
    if (inputClosed_) {
        problem = Reason(EBADF);
        return nullptr;
    }
    if (fstat(STDIN_FILENO, &kind) != 0) {
        problem = Reason(errno);
        return nullptr;
    }
    if (S_ISDIR(kind.st_mode)) {
        problem = Reason(EISDIR);
        return nullptr;
    }
    const Identity identity{kind.st_dev, kind.st_ino};
    if (namings_[identity] > 1) {
        if (!kept_.contains(identity)) Keep(identity, STDIN_FILENO);
        return OpenKept(identity, problem);
    }
    // A descriptor of its own, so that closing the stream leaves descriptor 0 taken.
    const int descriptor = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0) {
        problem = Reason(errno);
        return nullptr;
    }
    return StreamOn(descriptor, problem);
}

// Opened as a reader opens it, waiting for a writer; a stream named before is not opened again
// (a named pipe's writer may be gone).
std::FILE* MacroStreams::OpenNamedStream(const std::string& name, const Identity& identity,
                                         std::string& problem) {
    const bool shared = namings_[identity] > 1;
    if (shared && kept_.contains(identity)) return OpenKept(identity, problem);
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = Reason(errno);
        return nullptr;
    }
    if (!shared) return StreamOn(descriptor, problem);
    Keep(identity, descriptor);
    close(descriptor);
    return OpenKept(identity, problem);
}

void MacroStreams::Keep(const Identity& identity, int descriptor) {
    Kept& kept = kept_[identity];
    if (!ReadAll(descriptor, kept.text, kept.problem)) kept.text.clear();
}

std::FILE* MacroStreams::OpenKept(const Identity& identity, std::string& problem) {
    const Kept& kept = kept_.at(identity);
    if (!kept.problem.empty()) {
        problem = kept.problem;
        return nullptr;
    }
    return OpenText(kept.text, problem);
}
