// Opening macro files.

#include "core/exchange/macro_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::FILE* Refuse(std::string* reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return nullptr;
}

}  // namespace

// Only a regular file will do: a directory, a pipe or a device could never be read to an end
// (and a pipe with no writer is not even waited for).
std::FILE* OpenMacro(const char* name, std::string* reason) {
    if (name == nullptr) return Refuse(reason, std::strerror(ENOENT));
    const int descriptor = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Refuse(reason, std::strerror(errno));
    struct stat info;
    const char* why = nullptr;
    if (fstat(descriptor, &info) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        why = std::strerror(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        why = NotRegularFile;
    }
    if (why != nullptr) {
        close(descriptor);
        return Refuse(reason, why);
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) {
        const int error = errno;
        close(descriptor);
        return Refuse(reason, std::strerror(error));
    }
    return file;
}

bool CanRunAsMacro(const std::string& path, std::string& reason) {
    std::FILE* file = OpenMacro(path.c_str(), &reason);
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}
