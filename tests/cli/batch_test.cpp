// abacord-batch as a script meets it: the real program run on macro files and on standard
// input through a pipe, its standard output, its standard error and its exit status.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;

constexpr char Usage[] = "usage: abacord-batch [--fix N] [--deg|--rad|--hms] [--sci] FILE.abk...\n";

// Where the program's standard streams lead.
enum class Streams {
    Usual,        // standard input a pipe, standard output a file
    InputClosed,  // no standard input at all
    OutputFull,   // standard output a device that takes nothing (its text is not checked)
};

struct BatchCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> input;  // written into a pipe on standard input; else none
    std::string out;
    std::string err;
    int status;
    Streams streams = Streams::Usual;
    bool outIsPrefix = false;  // the help text is checked by its first line
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

const BatchCase Cases[] = {
    {"FromFile", {"sum.abk"}, {}, "5.0000\n", "", 0},
    {"FromStandardInput", {"-"}, "2\n3+", "5.0000\n", "", 0},
    {"EachFileFromAFreshCalculator",
     {"sum.abk", "add.abk", "-"},
     "7",
     "5.0000\n0.0000\n7.0000\n",
     "",
     0},
    {"DigitsAndScientific", {"--fix", "2", "--sci", "sum.abk"}, {}, "5.00E+00\n", "", 0},
    {"Radians", {"--rad", "--fix=6", "-"}, "1\\c", "0.540302\n", "", 0},
    {"HMS", {"-", "--hms"}, "30.3\\s", "0.5075\n", "", 0},
    {"DegreesByDefault", {"-"}, "30.3\\s", "0.5045\n", "", 0},
    {"StoreCancelled",
     {"-"},
     "3\\S",
     "3.0000\n",
     "abacord-batch: Sto dialog answered with Cancel\n",
     0},
    {"RecallCancelled",
     {"-"},
     "3R",
     "3.0000\n",
     "abacord-batch: Rcl dialog answered with Cancel\n",
     0},
    {"PreferencesCancelled",
     {"--sci", "-"},
     "P1",
     "1.0000E+00\n",
     "abacord-batch: Preferences dialog answered with Cancel\n",
     0},
    {"AboutClosed", {"-"}, "A", "0.0000\n", "abacord-batch: About box closed\n", 0},
    {"LoadCancelledAndTheRunGoesOn",
     {"-"},
     "]\n4",
     "4.0000\n",
     "abacord-batch: Load dialog answered with Cancel\n",
     0},
    {"ExponentCancelledShowsItsMessage",
     {"-"},
     "3\\e",
     "3.0000\n",
     "abacord-batch: eex dialog answered with Cancel\nEEX: Power not selected.\n",
     1},
    {"Message",
     {"-"},
     "0!",
     "0.0000\n",
     "Natural Logarithm Error: Number must be greater than 0.\n",
     1},
    {"BadEscapeStopsTheRun", {"-"}, "1\n2\\ 3", "2\n", "Macro Error: Bad data at line 2\n", 1},
    {"MissingFileAndTheOthersStillRun",
     {"missing.abk", "sum.abk"},
     {},
     "\n5.0000\n",
     "abacord-batch: missing.abk: No such file or directory\n",
     1},
    {"Directory", {"folder"}, {}, "\n", "abacord-batch: folder: Is a directory\n", 1},
    {"NoFile",
     {},
     {},
     "",
     std::string("abacord-batch: no macro file given (- reads one from standard input)\n") + Usage,
     2},
    {"NoDigits",
     {"--fix", "0", "sum.abk"},
     {},
     "",
     std::string("abacord-batch: --fix takes 1 to 9 digits, not '0'\n") + Usage,
     2},
    {"TooManyDigits",
     {"--fix=10", "sum.abk"},
     {},
     "",
     std::string("abacord-batch: --fix takes 1 to 9 digits, not '10'\n") + Usage,
     2},
    {"DigitsMissing",
     {"sum.abk", "--fix"},
     {},
     "",
     std::string("abacord-batch: --fix needs a number of digits, 1 to 9\n") + Usage,
     2},
    {"UnknownOption",
     {"--bogus", "sum.abk"},
     {},
     "",
     std::string("abacord-batch: unknown option '--bogus'\n") + Usage,
     2},
    {"StandardInputClosed",
     {"-", "sum.abk"},
     {},
     "\n5.0000\n",
     "abacord-batch: standard input: Bad file descriptor\n",
     1,
     Streams::InputClosed},
    {"OutputLost",
     {"sum.abk"},
     {},
     "",
     "abacord-batch: standard output: No space left on device\n",
     1,
     Streams::OutputFull},
    {"HelpLost",
     {"--help"},
     {},
     "",
     "abacord-batch: standard output: No space left on device\n",
     1,
     Streams::OutputFull},
    {"Help", {"--help"}, {}, Usage, "", 0, Streams::Usual, true},
    {"Version", {"--version"}, {}, "abacord-batch " ABACORD_VERSION "\n", "", 0},
};

struct Outcome {
    std::string out, err;
    int status = -1;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class BatchTest : public testing::TestWithParam<BatchCase> {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("abacord-batch-test-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(work_ = root_ / "work");
        fs::create_directories(spool_ = root_ / "spool");
        fs::create_directories(work_ / "folder");
        Write(work_ / "sum.abk", "2\n3+\n");
        Write(work_ / "add.abk", "+\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the program in the work folder, with its temporary files in the spool folder.
    Outcome Run(const std::vector<std::string>& arguments, const std::optional<std::string>& input,
                Streams streams) {
        const fs::path out = streams == Streams::OutputFull ? "/dev/full" : root_ / "stdout";
        const fs::path err = root_ / "stderr";
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            std::vector<char*> argv{const_cast<char*>(ABACORD_BATCH_PROGRAM)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (outFile < 0 || errFile < 0 || chdir(work_.c_str()) != 0) _exit(127);
            if (streams == Streams::InputClosed) {
                close(STDIN_FILENO);
            } else {
                dup2(pipeEnds[0], STDIN_FILENO);
            }
            close(pipeEnds[0]);
            dup2(outFile, STDOUT_FILENO);
            dup2(errFile, STDERR_FILENO);
            close(pipeEnds[1]);
            setenv("TMPDIR", spool_.c_str(), 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[0]);
        // A program that ends without reading leaves the write failing, not this test ended.
        signal(SIGPIPE, SIG_IGN);
        if (input) {
            // Small enough for the pipe's buffer, so it never waits for the reader.
            [[maybe_unused]] const ssize_t written =
                write(pipeEnds[1], input->data(), input->size());
        }
        close(pipeEnds[1]);
        int status = 0;
        waitpid(child, &status, 0);
        return {streams == Streams::OutputFull ? "" : Contents(out), Contents(err),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    fs::path root_, work_, spool_;
};

TEST_P(BatchTest, OutputMessagesAndStatus) {
    const BatchCase& c = GetParam();
    const Outcome outcome = Run(c.arguments, c.input, c.streams);
    if (c.outIsPrefix) {
        EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out);
    } else {
        EXPECT_EQ(outcome.out, c.out);
    }
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
    // Standard input was kept in a temporary file only while it ran.
    EXPECT_TRUE(fs::is_empty(spool_));
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
