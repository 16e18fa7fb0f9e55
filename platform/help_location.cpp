/*
 * Looks for a help file in two places in order, and finds the program's own folder through Linux's
 * /proc; both report failure as an empty string.
 */
#include "platform/help_location.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string LocateHelpFile(const std::string& programDir, const std::string& dataFolder,
                           const std::string& fileName) {
    const fs::path dir(programDir);
    for (const fs::path& candidate :
         {dir / fileName, dir / ".." / "share" / dataFolder / fileName}) {
        // With an error code, a place that cannot be examined counts as not found instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
    }
    return {};
}

std::string ProgramDirectory() {
    std::error_code error;
    // The link names the real executable, so starting the program through a symbolic link still
    // gives its true folder.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}
