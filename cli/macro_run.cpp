#include "cli/macro_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/batch_panel.h"
#include "engine/abacord.h"
#include "engine/keys.h"

MacroRunResult RunMacroFile(const std::string& path, const Preferences& modes, std::FILE* errors) {
    ResetCalculatorGlobals();
    BatchPanel panel(errors);
    TAbacord calc(panel);
    panel.AnswerPreferencesOnce(modes);
    calc.Process(KeyCode::Preferences);
    FileName = path;
    calc.Loaded = 1;
    calc.Process(KeyCode::Run);
    return {panel.Display(), panel.MessagesShown()};
}

// Opened as the calculator opens a macro: never waiting on a pipe or device with no writer.
bool MacroFileReadable(const std::string& path, std::string& reason) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat info;
    const bool statted = fstat(descriptor, &info) == 0;
    const int statError = errno;
    close(descriptor);
    if (!statted) {
        reason = std::strerror(statError);
    } else if (S_ISDIR(info.st_mode)) {
        reason = std::strerror(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file (- reads a macro from standard input)";
    } else {
        return true;
    }
    return false;
}
