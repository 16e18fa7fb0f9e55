// abacord-batch: runs Abacord macro files with no window and prints what the display shows
// after each.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/macro_run.h"
#include "cli/options.h"
#include "cli/stdin_spool.h"
#include "exchange/macro_file.h"

namespace {

constexpr int ExitClean = 0;
constexpr int ExitMessages = 1;  // a message was shown, or a file could not be run
constexpr int ExitUsage = 2;

constexpr char StandardInputName[] = "-";
constexpr char StandardInputHint[] = " (- reads a macro from standard input)";

constexpr char HelpText[] =
    "Runs each macro file as the Run key does, each from a fresh calculator, and prints the\n"
    "display text after each file on a line of its own. - reads a macro from standard input.\n"
    "\n"
    "  --fix N    N digits, 1 to 9 (default 4)\n"
    "  --deg      angles in degrees (the default)\n"
    "  --rad      angles in radians\n"
    "  --hms      angles in degrees, written H.MS\n"
    "  --sci      scientific display (default fixed)\n"
    "  --help     show this text\n"
    "  --version  show the program's name and version\n"
    "\n"
    "Messages go to standard error as \"caption: text\". A key that opens a dialog (Sto, Rcl,\n"
    "eex, Preferences, About, Load) is answered with Cancel, which is said there too.\n"
    "Exit status: 0, 1 when a message was shown or a file could not be run, 2 for bad usage.";

void Complain(const std::string& what) {
    std::fprintf(stderr, "abacord-batch: %s\n", what.c_str());
}

// Writes one line of output at once, so that it stands before the next file's messages.
// False, with the reason in error, when standard output takes no more.
bool WriteLine(const std::string& line, int& error) {
    if (std::printf("%s\n", line.c_str()) < 0 || std::fflush(stdout) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// What a program whose output was lost ends with.
int OutputLost(int error) {
    Complain(std::string("standard output: ") + std::strerror(error));
    return ExitMessages;
}

// Runs one file, "-" standard input, and puts its display text in display. True when it ran
// and showed no message.
bool RunOne(const std::string& name, const Preferences& modes, std::string& display) {
    display.clear();
    std::string problem;
    std::string path = name;
    StdinSpool spool;  // its file lasts until the run is over
    if (name == StandardInputName) {
        if (!spool.Fill(problem)) {
            Complain(problem);
            return false;
        }
        path = spool.Path();
    } else if (!CanRunAsMacro(name, problem)) {
        if (problem == NotRegularFile) problem += StandardInputHint;
        Complain(name + ": " + problem);
        return false;
    }
    const MacroRunResult result = RunMacroFile(path, modes, stderr);
    display = result.display;
    return result.messages == 0;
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
        if (!WriteLine(std::string(BatchUsage) + "\n\n" + HelpText, error)) {
            return OutputLost(error);
        }
        return ExitClean;
    }
    if (options.version) {
        if (!WriteLine(std::string("abacord-batch ") + ABACORD_VERSION, error)) {
            return OutputLost(error);
        }
        return ExitClean;
    }

    bool clean = true;
    for (const std::string& name : options.files) {
        std::string display;
        if (!RunOne(name, options.modes, display)) clean = false;
        // A file that could not be run still has its line, so that line N belongs to file N.
        if (!WriteLine(display, error)) return OutputLost(error);
    }
    return clean ? ExitClean : ExitMessages;
}
