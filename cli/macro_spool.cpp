/*
 * Copies a macro's text into a memory file that can be opened by path. Both fills call Create
 * first, then write through WriteAll. The path names this object's own descriptor, so it serves
 * only while the spool lives.
 */
#include "cli/macro_spool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

bool MacroSpool::Create(std::string& problem) {
    descriptor_ = memfd_create("abacord-batch", MFD_CLOEXEC);
    if (descriptor_ < 0) {
        problem = Reason("cannot keep the macro");
        return false;
    }
    // Opening this path gives a fresh file position at the start, so the text needs no rewinding
    // after the writes.
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
    return true;
}

bool MacroSpool::FillWith(const std::string& text, std::string& problem) {
    if (!Create(problem)) return false;
    if (!WriteAll(descriptor_, text.data(), text.size())) {
        problem = Reason("cannot keep the macro");
        return false;
    }
    return true;
}

bool MacroSpool::FillFrom(int source, std::string& problem) {
    if (!Create(problem)) return false;
    char buffer[65536];
    int64_t kept = 0;
    for (;;) {
        const ssize_t got = read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::strerror(errno);
            return false;
        }
        // A stream that ends at once succeeds and leaves an empty macro.
        if (got == 0) return true;
        kept += got;
        // Tested before the block is written, so the file never grows past the limit; exactly 256
        // MiB still passes.
        if (kept > SpoolLimit) {
            problem = std::string("more than ") + SpoolLimitText +
                      "; a macro read from a stream is kept to that size";
            return false;
        }
        if (!WriteAll(descriptor_, buffer, static_cast<std::size_t>(got))) {
            problem = Reason("cannot keep the macro");
            return false;
        }
    }
}

MacroSpool::~MacroSpool() {
    if (descriptor_ >= 0) close(descriptor_);
}
