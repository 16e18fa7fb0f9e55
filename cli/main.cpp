// abacord-batch: runs Abacord macros (files, standard input, -e texts) with no window and
// prints what the display shows after each.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "cli/kept_streams.h"
#include "cli/macro_run.h"
#include "cli/macro_spool.h"
#include "cli/options.h"
#include "cli/run_report.h"
#include "exchange/macro_file.h"

namespace {

constexpr int ExitClean = 0;
constexpr int ExitReported = 1;  // something was reported, or a macro could not be run
constexpr int ExitUsage = 2;

constexpr char StandardInputName[] = "-";

void Complain(const std::string& what) {
    std::fprintf(stderr, "abacord-batch: %s\n", what.c_str());
}

// Writes the text at once, so that it stands before the next macro's reports. False, with
// the reason in error, when standard output takes no more.
bool Write(const std::string& text, int& error) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// What a program whose output was lost ends with.
int OutputLost(int error) {
    Complain(std::string("standard output: ") + std::strerror(error));
    return ExitReported;
}

// inputError: 0 when standard input was open at the start, else why not. Once a kept macro
// has taken its descriptor, only that tells the two apart.
std::string StandardInput(KeptStreams& streams, int inputError, std::string& problem) {
    struct stat identity;
    if (inputError == 0 && fstat(STDIN_FILENO, &identity) != 0) inputError = errno;
    if (inputError != 0) {
        problem = std::string("standard input: ") + std::strerror(inputError);
        return {};
    }
    std::string path = streams.Keep(identity, STDIN_FILENO, problem);
    if (path.empty()) problem = "standard input: " + problem;
    return path;
}

// A named pipe, a device or /dev/stdin: opened (waiting for a writer, as a reader does) and
// read to its end.
std::string NamedStream(KeptStreams& streams, const std::string& name, std::string& problem) {
    struct stat identity;
    if (stat(name.c_str(), &identity) != 0) {
        problem = name + ": " + std::strerror(errno);
        return {};
    }
    const int source = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        problem = name + ": " + std::strerror(errno);
        return {};
    }
    std::string path = streams.Keep(identity, source, problem);
    close(source);
    if (path.empty()) problem = name + ": " + problem;
    return path;
}

// The path the calculator runs the macro from, and the name reports give it; an empty path,
// with the reason in problem, when it cannot be run.
// text keeps an -e macro for its run.
std::string PathOf(const MacroSource& source, KeptStreams& streams, int inputError,
                   MacroSpool& text, std::string& name, std::string& problem) {
    if (source.isExpression) {
        name = "-e #" + std::to_string(source.expression);
        if (text.FillWith(source.text, problem)) return text.Path();
        problem = name + ": " + problem;
        return {};
    }
    name = source.text;
    if (name == StandardInputName) return StandardInput(streams, inputError, problem);
    // A stream is known by its kind before it is opened: even the quick open of a check would
    // take a named pipe's writer and leave the real read waiting for another.
    struct stat kind;
    if (stat(name.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode)) {
        return NamedStream(streams, name, problem);
    }
    if (CanRunAsMacro(name, problem)) return name;
    if (problem == NotRegularFile) return NamedStream(streams, name, problem);
    problem = name + ": " + problem;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    BatchOptions options;
    std::string problem;
    if (!ParseOptions(arguments, options, problem)) {
        Complain(problem);
        std::fprintf(stderr, "%s\n", BatchUsage);
        return ExitUsage;
    }
    int error = 0;
    if (options.help) {
        if (!Write(std::string(BatchUsage) + "\n\n" + HelpText + "\n", error)) {
            return OutputLost(error);
        }
        return ExitClean;
    }
    if (options.version) {
        if (!Write(std::string("abacord-batch ") + ABACORD_VERSION + "\n", error)) {
            return OutputLost(error);
        }
        return ExitClean;
    }

    const int inputError = fcntl(STDIN_FILENO, F_GETFD) < 0 ? errno : 0;
    DialogAnswers answers(std::move(options.answers));
    const ReportChoice choice{options.stack, options.registers, options.full};
    KeptStreams streams;
    bool clean = true;
    for (const MacroSource& source : options.sources) {
        std::string name;
        MacroSpool text;
        const std::string path = PathOf(source, streams, inputError, text, name, problem);
        std::string report = "\n";  // a macro that could not be run still has its line
        if (path.empty()) {
            Complain(problem);
            clean = false;
        } else {
            const MacroRunResult run = RunMacroFile(path, name, options.modes, answers, stderr);
            if (run.reports != 0) clean = false;
            report = RunReport(run, choice);
        }
        if (!Write(report, error)) return OutputLost(error);
    }
    return clean ? ExitClean : ExitReported;
}
