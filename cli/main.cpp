// abacord-batch: runs Abacord macros (files, standard input, -e texts) with no window and
// prints what the display shows after each.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "cli/macro_run.h"
#include "cli/macro_streams.h"
#include "cli/options.h"
#include "cli/run_report.h"
#include "cli/standard_streams.h"

namespace {

constexpr int ExitClean = 0;
constexpr int ExitReported = 1;  // something was reported, or a macro could not be run
constexpr int ExitUsage = 2;

void Complain(const std::string& what) {
    std::fprintf(stderr, "abacord-batch: %s\n", what.c_str());
}

// Standard output, where the results go.
class Output {
  public:
    explicit Output(bool closed) : closed_(closed) {}

    // Writes the text at once, so that it stands before the next macro's reports. False when
    // standard output takes no more, or was closed from the start.
    bool Write(const std::string& text) {
        if (closed_) {
            error_ = EBADF;
            return false;
        }
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            error_ = errno;
            return false;
        }
        return true;
    }

    // What a program whose output was lost ends with.
    int Lost() const {
        Complain(std::string("standard output: ") + std::strerror(error_));
        return ExitReported;
    }

  private:
    bool closed_;
    int error_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const StandardStreams streams;
    Output output(streams.OutputClosed());
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    BatchOptions options;
    std::string problem;
    if (!ParseOptions(arguments, options, problem)) {
        Complain(problem);
        std::fprintf(stderr, "%s\n", BatchUsage);
        return ExitUsage;
    }
    if (options.help) {
        if (!output.Write(std::string(BatchUsage) + "\n\n" + HelpText + "\n")) return output.Lost();
        return ExitClean;
    }
    if (options.version) {
        if (!output.Write(std::string("abacord-batch ") + ABACORD_VERSION + "\n")) {
            return output.Lost();
        }
        return ExitClean;
    }

    CommandLineAnswers answers(std::move(options.answers));
    const ReportChoice choice{options.stack, options.registers, options.full};
    MacroStreams macros(options.sources, streams.InputClosed());
    bool clean = true;
    for (const MacroSource& source : options.sources) {
        std::string name;
        std::FILE* macro = macros.Open(source, name, problem);
        std::string report;
        if (macro == nullptr) {
            Complain(problem);
            clean = false;
            report = NoRunReport(choice);
        } else {
            const MacroRunResult run = RunMacroAfresh(macro, name, options.modes, answers, stderr);
            if (run.reports != 0) clean = false;
            if (run.readError != 0) {
                // The run ended where the read failed: what it left is no result.
                Complain(ProblemName(source) + ": " + std::strerror(run.readError));
                clean = false;
                report = NoRunReport(choice);
            } else {
                report = RunReport(run, choice);
            }
        }
        if (!output.Write(report)) return output.Lost();
    }
    for (std::size_t i = answers.Taken(); i < answers.All().size(); ++i) {
        Complain("--answer #" + std::to_string(i + 1) + ": '" + answers.All()[i] +
                 "' left unused (no dialog asked for it)");
        clean = false;
    }
    return clean ? ExitClean : ExitReported;
}
