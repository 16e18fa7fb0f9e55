#include "fuzz/private_macro_file.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Die(const std::string& what) {
    std::perror(what.c_str());
    std::abort();
}

}  // namespace

PrivateMacroFile::PrivateMacroFile() {
    const char* base = std::getenv("TMPDIR");
    const std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                                "/abacord-fuzz-macro-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) Die(pattern);
    directory_ = name.data();
    path_ = directory_ + "/macro.abk";
    missing_ = directory_ + "/missing.abk";
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor_ < 0) Die(path_);
}

PrivateMacroFile::~PrivateMacroFile() {
    close(descriptor_);
    unlink(path_.c_str());
    rmdir(directory_.c_str());
}

// Written over in place and then cut to size: a file emptied and written again (as "wb"
// does) is flushed to the disk by ext4 at every close, which made that most of a run's time.
void PrivateMacroFile::Write(const uint8_t* data, size_t size) const {
    if (pwrite(descriptor_, data, size, 0) != static_cast<ssize_t>(size) ||
        ftruncate(descriptor_, static_cast<off_t>(size)) != 0) {
        Die(path_);
    }
}
