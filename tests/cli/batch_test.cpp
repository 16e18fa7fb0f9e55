// abacord-batch as a script meets it: the real program run on macro files, -e texts,
// standard input and named pipes, with its standard streams open or closed; its standard
// output, its standard error and its exit status, one table of invocations; and its values
// in full as bc, awk and Python read them.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;

constexpr char Usage[] =
    "usage: abacord-batch [--fix N] [--deg|--rad|--hms] [--sci] [--stack] [--registers]\n"
    "                     [--full] [--answer VALUE]... [-e TEXT | FILE.abk]...\n";

// Where the program's standard streams lead: by default the input through a pipe on standard
// input, standard output and error into files.
struct Streams {
    int closed = -1;          // this standard descriptor closed before the program starts
    bool outputFull = false;  // standard output a device that takes nothing (text not checked)
    bool namedPipe = false;   // the input through the named pipe "pipe" in the work folder
};

struct BatchCase {
    std::string name;
    std::vector<std::string> arguments;
    std::optional<std::string> input;  // written into a pipe, then `blankLines` line feeds
    std::string out;
    std::string err;
    int status;
    Streams streams = {};
    bool outIsPrefix = false;  // the help text is checked by its first lines
    std::size_t blankLines = 0;
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr std::size_t MiB = std::size_t{1} << 20;

// Reports as the program writes them.
std::string At(const std::string& where, const std::string& what) {
    return "abacord-batch: " + where + ": " + what + "\n";
}

std::string UsageError(const std::string& problem) {
    return "abacord-batch: " + problem + "\n" + Usage;
}

// The register lines of --registers, all registers 0 but the one given.
std::string Registers(int reg, const std::string& value) {
    std::string lines;
    for (int r = 0; r < 20; ++r) {
        char name[8];
        std::snprintf(name, sizeof name, "R%02d ", r);
        lines += name + (r == reg ? value : std::string("0.0000")) + "\n";
    }
    return lines;
}

// The lines of --stack and --registers for a macro that could not run: the names alone.
std::string NamesAlone() {
    std::string lines = "S\nT\nZ\nY\nX\n";
    for (int r = 0; r < 20; ++r) {
        char name[8];
        std::snprintf(name, sizeof name, "R%02d\n", r);
        lines += name;
    }
    return lines + "n\nΣx\nΣx²\nΣy\nΣy²\nΣxy\nslope\nintercept\nr\n";
}

constexpr char Cut[] = "number longer than 15 characters: its first 15 kept, the rest dropped";

// The program runs with no more files open at once than this; more -e options than that still
// run, as each is kept only for its own run.
constexpr rlim_t OpenFilesAllowed = 32;
constexpr int ManyExpressions = 100;

std::vector<std::string> SameExpressions(int count) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.insert(arguments.end(), {"-e", "1"});
    return arguments;
}

std::string Repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

const BatchCase Cases[] = {
    // Files, standard input and the modes they start in.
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

    // Every Error is reported where it happened, with its cause, even when the line's ENTER
    // has cleared it from the display.
    {"DivisionByZero", {"-"}, "1\n0/", "0.0000\n", At("-:2", "Error (division by zero)"), 1},
    {"ErrorAndTheRunGoesOn",
     {"-"},
     "1\n0/5+",
     "6.0000\n",
     At("-:2", "Error (division by zero)"),
     1},
    {"ReciprocalOfZero",
     {"-e", "0\\X"},
     {},
     "0.0000\n",
     At("-e #1:1", "Error (division by zero)"),
     1},
    {"PowerOfTenOverflows",
     {"-e", "99\\f\\o"},
     {},
     "0.0000\n",
     At("-e #1:1", "Error (overflow)"),
     1},
    {"FactorialOverflows", {"-e", "70\\!"}, {}, "0.0000\n", At("-e #1:1", "Error (overflow)"), 1},
    {"FractionalPowerOfANegative",
     {"-e", "2\\H\n.5\\f\\p"},
     {},
     "0.0000\n",
     At("-e #1:2", "Error (no real result)"),
     1},
    {"FactorialOfAFraction",
     {"-e", "1\n2.5\\!"},
     {},
     "0.0000\n",
     At("-e #1:2", "Factorial function: Input must be integer.  Gamma function not supported.") +
         At("-e #1:2", "Error (factorial of a number that is not whole)"),
     1},

    // Characters that are no key are ignored as ever, and said once per macro and character.
    {"LetterIsNoKey", {"-e", "1e5"}, {}, "15.0000\n", At("-e #1:1", "'e' is no key; ignored"), 1},
    {"BlanksAndControlBytesOncePerCharacter",
     {"-"},
     "2 3+\n4 5\t6\n\t1",
     "1.0000\n",
     At("-:1", "' ' is no key; ignored") + At("-:2", "'\\x09' is no key; ignored"),
     1},
    {"EachMacroReportsItsOwn",
     {"-e", "1 2", "-e", "3 4"},
     {},
     "12.0000\n34.0000\n",
     At("-e #1:1", "' ' is no key; ignored") + At("-e #2:1", "' ' is no key; ignored"),
     1},

    // Messages keep the calculator's caption and text, after the macro and the line.
    {"Message",
     {"-"},
     "1\n0!",
     "0.0000\n",
     At("-:2", "Natural Logarithm Error: Number must be greater than 0."),
     1},
    {"BadEscapeStopsTheRun",
     {"-"},
     "1\n2\\ 3",
     "2\n",
     At("-:2", "Macro Error: Bad data at line 2"),
     1},
    {"LongLineCountsAsTheRunCounts",
     {"-"},
     std::string(79, '1') + "1\\ ",
     "1\n",
     At("-:1", Cut) + At("-:2", "Macro Error: Bad data at line 2"),
     1},
    {"MessagesNameTheirFile",
     {"sum.abk", "log0.abk"},
     {},
     "5.0000\n0.0000\n",
     At("log0.abk:1", "Base 10 Logarithm Error: Number must be greater than 0."),
     1},

    // -e: a macro of its own, in order with the files.
    {"Expression", {"-e", "2\n3+"}, {}, "5.0000\n", "", 0},
    {"ExpressionsAndFilesInOrder",
     {"-e", "7", "sum.abk", "-e", "8"},
     {},
     "7.0000\n5.0000\n8.0000\n",
     "",
     0},
    {"ManyExpressions",
     SameExpressions(ManyExpressions),
     {},
     Repeated("1.0000\n", ManyExpressions),
     "",
     0},
    {"ExpressionMissing", {"-e"}, {}, "", UsageError("-e needs the text of a macro"), 2},
    {"ExpressionIsNeverAFile",
     {"-e", "sum.abk"},
     {},
     "0.0000\n",
     At("-e #1:1", "'s' is no key; ignored") + At("-e #1:1", "'u' is no key; ignored") +
         At("-e #1:1", "'m' is no key; ignored") + At("-e #1:1", "'a' is no key; ignored") +
         At("-e #1:1", "'b' is no key; ignored") + At("-e #1:1", "'k' is no key; ignored"),
     1},

    // What a script reads: the stack, the registers and the sums, in display form or in full.
    {"Stack",
     {"--stack", "-e", "1\n2\n3"},
     {},
     "3.0000\nS 1.0000\nT 2.0000\nZ 3.0000\nY 3.0000\nX 3.0000\n",
     "",
     0},
    {"StackInTheDisplayFormat",
     {"--stack", "--sci", "--fix", "2", "-e", "1\n25"},
     {},
     "2.50E+01\nS 0.00E+00\nT 1.00E+00\nZ 2.50E+01\nY 2.50E+01\nX 2.50E+01\n",
     "",
     0},
    {"Full", {"--full", "-e", "2\n3/"}, {}, "0.6666666666666666667\n", "", 0},
    {"FullWithNoExponent", {"--full", "--answer", "7", "-e", "5\\e"}, {}, "50000000\n", "", 0},
    {"FullStack",
     {"--full", "--stack", "-e", "0.1\n3\\q"},
     {},
     "1.7320508075688772\nS 0.1\nT 1.7320508075688772\nZ 1.7320508075688772\n"
     "Y 1.7320508075688772\nX 1.7320508075688772\n",
     "",
     0},
    {"StackShowsTheNumberBeingTyped",
     {"--stack", "-e", "1\n2\\ "},
     {},
     "2\nS 0.0000\nT 0.0000\nZ 0.0000\nY 1.0000\nX 2\n",
     At("-e #1:2", "Macro Error: Bad data at line 2"),
     1},
    {"RegistersAndSums",
     {"--registers", "--answer", "7", "-e", "2.5\\S\n3\n4\\+"},
     {},
     "4.0000\n" + Registers(7, "2.5000") +
         "n 1\nΣx 4.0000\nΣx² 16.0000\nΣy 2.5000\nΣy² 6.2500\nΣxy 10.0000\n"
         "slope\nintercept\nr\n",
     "",
     0},
    {"RegistersWithTheLine",
     // the help's worked example: y ENTER x ENTER Σ+ for each pair
     {"--registers", "-e", "2.1\n1\n\\+\n3.9\n2\n\\+\n6.2\n3\n\\+\n7.8\n4\n\\+"},
     {},
     "4.0000\n" + Registers(-1, "") +
         "n 4\nΣx 10.0000\nΣx² 30.0000\nΣy 20.0000\nΣy² 118.9000\nΣxy 59.7000\n"
         "slope 1.9400\nintercept 0.1500\nr 0.9978\n",
     "",
     0},
    {"RegistersInFull",
     {"--registers", "--full", "--answer", "19", "-e", "2\n3/\\S"},
     {},
     // X keeps the extended quotient; a register holds a double.
     "0.6666666666666666667\n" +
         [] {
             std::string lines = Registers(19, "0.6666666666666666");
             for (std::size_t at; (at = lines.find("0.0000")) != std::string::npos;) {
                 lines.replace(at, 6, "0");
             }
             return lines;
         }() +
         "n 0\nΣx 0\nΣx² 0\nΣy 0\nΣy² 0\nΣxy 0\nslope\nintercept\nr\n",
     "",
     0},

    // Dialogs take the answers in order, across the macros; Cancel once they run out.
    {"StoreAndRecallAnswered",
     {"--answer", "7", "--answer", "7", "-"},
     "42\\S\n\\C\\R\n",
     "42.0000\n",
     "",
     0},
    {"ExponentAnswered", {"--answer", "23", "-e", "6.022\\e"}, {}, "6.0220E+23\n", "", 0},
    {"PreferencesAnswered", {"--answer", "rad,sci,2", "-e", "P\n1\\c"}, {}, "5.40E-01\n", "", 0},
    {"LoadAnswered", {"--answer=sum.abk", "-e", "]\n1"}, {}, "1.0000\n", "", 0},
    {"LoadOfAMissingFile",
     {"--answer", "missing.abk", "-e", "]"},
     {},
     "0.0000\n",
     At("-e #1:1", "File Error: Unable to open file") +
         At("-e #1:1", "File Error: Unable to open file"),
     1},
    {"AnswersInOrderAcrossMacros",
     {"--answer", "2", "-e", "1\\e", "--answer", "3", "-e", "1\\e"},
     {},
     "1.0000E+02\n1.0000E+03\n",
     "",
     0},
    {"AnswersRunOut",
     {"--answer", "7", "-e", "1\\S\n2\\S"},
     {},
     "2.0000\n",
     At("-e #1:2", "Sto dialog answered with Cancel"),
     1},
    {"StoreCancelled", {"-"}, "3\\S", "3.0000\n", At("-:1", "Sto dialog answered with Cancel"), 1},
    {"RecallCancelled", {"-"}, "3\\R", "3.0000\n", At("-:1", "Rcl dialog answered with Cancel"), 1},
    {"PreferencesCancelled",
     {"--sci", "-"},
     "P1",
     "1.0000E+00\n",
     At("-:1", "Preferences dialog answered with Cancel"),
     1},
    {"LoadCancelledAndTheRunGoesOn",
     {"-"},
     "]\n4",
     "4.0000\n",
     At("-:1", "Load dialog answered with Cancel"),
     1},
    {"ExponentCancelledShowsItsMessage",
     {"-"},
     "3\\e",
     "3.0000\n",
     At("-:1", "eex dialog answered with Cancel") + At("-:1", "EEX: Power not selected."),
     1},
    {"RegisterAnswerOutOfRange",
     {"--answer", "20", "-e", "1\\S"},
     {},
     "1.0000\n",
     At("-e #1:1", "answer '20' does not fit the Sto dialog (a register, 0 to 19)") +
         At("-e #1:1", "Sto dialog answered with Cancel"),
     1},
    {"ExponentAnswerZero",
     {"--answer", "0", "-e", "1\\e"},
     {},
     "1.0000\n",
     At("-e #1:1", "answer '0' does not fit the eex dialog (a power of ten, -99 to 99 but 0)") +
         At("-e #1:1", "eex dialog answered with Cancel") +
         At("-e #1:1", "EEX: Power not selected."),
     1},
    {"PreferencesAnswerMalformed",
     {"--answer", "deg,fixed,4", "-e", "P"},
     {},
     "0.0000\n",
     At("-e #1:1",
        "answer 'deg,fixed,4' does not fit the Preferences dialog (deg|rad|hms,fix|sci,1 to 9)") +
         At("-e #1:1", "Preferences dialog answered with Cancel"),
     1},
    {"AboutClosed", {"-"}, "A", "0.0000\n", At("-:1", "About box closed"), 0},
    {"AnswerMissing",
     {"-e", "1", "--answer"},
     {},
     "",
     UsageError("--answer needs the answer for a dialog"),
     2},

    // Streams run as they are read, with no limit; one named twice is kept, to give its one
    // text to both.
    {"DevStdin", {"/dev/stdin"}, "2\n3+", "5.0000\n", "", 0},
    {"ProcessSubstitution", {"/dev/fd/0"}, "2\n3+", "5.0000\n", "", 0},
    {"NamedPipe", {"pipe"}, "2\n3*", "6.0000\n", "", 0, {.namedPipe = true}},
    {"StandardInputTwice", {"-", "/dev/stdin", "-"}, "2\n3-", "-1.0000\n-1.0000\n-1.0000\n", "", 0},
    {"NamedPipeTwice",
     {"pipe", "sum.abk", "pipe"},
     "2\n3*",
     "6.0000\n5.0000\n6.0000\n",
     "",
     0,
     {.namedPipe = true}},
    {"StreamStopsWhereTheRunDoes",
     {"-"},
     "\\ ",
     "0.0000\n",
     At("-:1", "Macro Error: Bad data at line 1"),
     1,
     {},
     false,
     100 * MiB},
    {"StreamBeyondTheKeptSizeRuns", {"-"}, "1", "1.0000\n", "", 0, {}, false, 256 * MiB},
    {"StreamNamedTwiceBeyondTheKeptSize",
     {"-", "/dev/stdin", "sum.abk"},
     "1",
     "\n\n5.0000\n",
     "abacord-batch: standard input: more than 256 MiB; a stream named more than once is kept to "
     "that size\n"
     "abacord-batch: /dev/stdin: more than 256 MiB; a stream named more than once is kept to "
     "that size\n",
     1,
     {},
     false,
     256 * MiB},

    // What the keypad would cut or ignore in a number is said, once per number cut.
    {"FifteenCharactersFit", {"-e", "123456789012345"}, {}, "1.2346E+14\n", "", 0},
    {"NumberLongerThanTheEntry",
     {"-e", "1\n12345678901234567"},
     {},
     "1.2346E+14\n",
     At("-e #1:2", Cut),
     1},
    {"EachNumberCutIsTold",
     {"-e", "12345678901234567+12345678901234567"},
     {},
     "1.2346E+14\n",
     At("-e #1:1", Cut) + At("-e #1:1", Cut),
     1},
    {"EachPieceOfALongLineIsANumber",
     {"-"},
     std::string(100, '1'),
     "1.1111E+14\n",
     At("-:1", Cut) + At("-:2", Cut),
     1},
    {"SecondPoints",
     {"-e", "1.2.3.4"},
     {},
     "1.2340\n",
     At("-e #1:1", "second point in a number; ignored") +
         At("-e #1:1", "second point in a number; ignored"),
     1},

    // Every number of the command line is read one way; an answer no dialog took is told.
    {"NumbersWithLeadingZerosAndSigns",
     {"--fix", "03", "--answer", "07", "--answer", "+7", "-e", "42\\S\n\\C\\R"},
     {},
     "42.000\n",
     "",
     0},
    {"AnswersLeftUnused",
     {"--answer", "7", "--answer", "8", "-e", "1\\S", "--answer", "rad,sci,2"},
     {},
     "1.0000\n",
     "abacord-batch: --answer #2: '8' left unused (no dialog asked for it)\n"
     "abacord-batch: --answer #3: 'rad,sci,2' left unused (no dialog asked for it)\n",
     1},

    // What cannot be run, bad usage and lost output.
    {"MissingFileAndTheOthersStillRun",
     {"missing.abk", "sum.abk"},
     {},
     "\n5.0000\n",
     "abacord-batch: missing.abk: No such file or directory\n",
     1},
    {"Directory", {"folder"}, {}, "\n", "abacord-batch: folder: Is a directory\n", 1},
    {"AMacroThatCannotRunKeepsItsLines",
     {"--stack", "--registers", "missing.abk", "-e", "1"},
     {},
     "\n" + NamesAlone() + "1.0000\nS 0.0000\nT 0.0000\nZ 1.0000\nY 1.0000\nX 1.0000\n" +
         Registers(-1, "") +
         "n 0\nΣx 0.0000\nΣx² 0.0000\nΣy 0.0000\nΣy² 0.0000\nΣxy 0.0000\nslope\nintercept\nr\n",
     "abacord-batch: missing.abk: No such file or directory\n",
     1},
    {"NoFile",
     {},
     {},
     "",
     UsageError("no macro given (-e TEXT, or - to read one from standard input)"),
     2},
    {"NoDigits",
     {"--fix", "0", "sum.abk"},
     {},
     "",
     UsageError("--fix takes 1 to 9 digits, not '0'"),
     2},
    {"TooManyDigits",
     {"--fix=10", "sum.abk"},
     {},
     "",
     UsageError("--fix takes 1 to 9 digits, not '10'"),
     2},
    {"DigitsMissing",
     {"sum.abk", "--fix"},
     {},
     "",
     UsageError("--fix needs a number of digits, 1 to 9"),
     2},
    {"UnknownOption", {"--bogus", "sum.abk"}, {}, "", UsageError("unknown option '--bogus'"), 2},
    {"StandardInputClosed",
     {"-", "sum.abk"},
     {},
     "\n5.0000\n",
     "abacord-batch: standard input: Bad file descriptor\n",
     1,
     {.closed = STDIN_FILENO}},
    {"StandardInputClosedAfterAnExpression",
     {"-e", "1", "-"},
     {},
     "1.0000\n\n",
     "abacord-batch: standard input: Bad file descriptor\n",
     1,
     {.closed = STDIN_FILENO}},
    {"OutputLost",
     {"sum.abk"},
     {},
     "",
     "abacord-batch: standard output: No space left on device\n",
     1,
     {.outputFull = true}},
    {"HelpLost",
     {"--help"},
     {},
     "",
     "abacord-batch: standard output: No space left on device\n",
     1,
     {.outputFull = true}},
    {"Help", {"--help"}, {}, Usage, "", 0, {}, true},
    {"Version", {"--version"}, {}, "abacord-batch " ABACORD_VERSION "\n", "", 0},
};

// 3000 lines of 1+ after a character that is no key: its total tells whether anything was
// added to the macro, or its result taken away. A descriptor of the program's own that took a
// closed standard stream's number once ran the program's messages as keys, and wrote the
// result where nobody reads.
const std::string CountingMacro = "e" + Repeated("\n1+", 3000);
constexpr char CountingFile[] = "count.abk";
constexpr char Counted[] = "3000.0000\n";

// Each standard stream closed, for each kind of macro.
std::vector<BatchCase> ClosedStreamCases() {
    struct Source {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<std::string> input;
        bool namedPipe;
    };
    const Source sources[] = {
        {"Expression", {"-e", CountingMacro}, {}, false},
        {"StandardInput", {"-"}, CountingMacro, false},
        {"File", {CountingFile}, {}, false},
        {"NamedPipe", {"pipe"}, CountingMacro, true},
    };
    const std::string where[] = {"-e #1", "-", CountingFile, "pipe"};
    const std::string outputLost = "abacord-batch: standard output: Bad file descriptor\n";
    std::vector<BatchCase> cases;
    for (std::size_t i = 0; i < std::size(sources); ++i) {
        const Source& s = sources[i];
        const std::string ignored = At(where[i] + ":1", "'e' is no key; ignored");
        if (s.arguments[0] == "-") {
            cases.push_back({std::string("InputClosed") + s.name,
                             s.arguments,
                             {},
                             "\n",
                             "abacord-batch: standard input: Bad file descriptor\n",
                             1,
                             {.closed = STDIN_FILENO}});
        } else {
            cases.push_back({std::string("InputClosed") + s.name,
                             s.arguments,
                             s.input,
                             Counted,
                             ignored,
                             1,
                             {.closed = STDIN_FILENO, .namedPipe = s.namedPipe}});
        }
        cases.push_back({std::string("OutputClosed") + s.name,
                         s.arguments,
                         s.input,
                         "",
                         ignored + outputLost,
                         1,
                         {.closed = STDOUT_FILENO, .namedPipe = s.namedPipe}});
        cases.push_back({std::string("ErrorClosed") + s.name,
                         s.arguments,
                         s.input,
                         Counted,
                         "",
                         1,
                         {.closed = STDERR_FILENO, .namedPipe = s.namedPipe}});
    }
    return cases;
}

std::vector<BatchCase> AllCases() {
    std::vector<BatchCase> cases(std::begin(Cases), std::end(Cases));
    for (BatchCase& c : ClosedStreamCases()) cases.push_back(std::move(c));
    return cases;
}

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

// Writes the input and then the blank lines into the descriptor, in a process of its own, so
// that no input is too long for a pipe's buffer; ends when the reader goes.
pid_t StartWriter(const std::string& input, std::size_t blankLines, int descriptor,
                  const fs::path& namedPipe) {
    const pid_t writer = fork();
    if (writer != 0) return writer;
    signal(SIGPIPE, SIG_IGN);
    if (!namedPipe.empty()) descriptor = open(namedPipe.c_str(), O_WRONLY);  // waits for the reader
    bool open = descriptor >= 0 && write(descriptor, input.data(), input.size()) >= 0;
    const std::string blanks(MiB, '\n');
    for (std::size_t left = blankLines; open && left > 0;) {
        const std::size_t now = std::min(left, blanks.size());
        const ssize_t written = write(descriptor, blanks.data(), now);
        open = written > 0;
        if (open) left -= static_cast<std::size_t>(written);
    }
    _exit(0);
}

// The program run in a work folder of its own, holding a few macro files.
class BatchRunner : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("abacord-batch-test-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(work_ = root_ / "work");
        fs::create_directories(spool_ = root_ / "spool");
        fs::create_directories(work_ / "folder");
        Write(work_ / "sum.abk", "2\n3+\n");
        Write(work_ / "add.abk", "+\n");
        Write(work_ / "log0.abk", "0\\o\n");
        Write(work_ / CountingFile, CountingMacro);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the program in the work folder, with its temporary files in the spool folder.
    Outcome Run(const BatchCase& c) {
        const fs::path out = c.streams.outputFull ? "/dev/full" : root_ / "stdout";
        const fs::path err = root_ / "stderr";
        fs::path namedPipe;
        if (c.streams.namedPipe) {
            namedPipe = work_ / "pipe";
            if (mkfifo(namedPipe.c_str(), 0600) != 0) return {};
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            std::vector<char*> argv{const_cast<char*>(ABACORD_BATCH_PROGRAM)};
            for (const std::string& a : c.arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (outFile < 0 || errFile < 0 || chdir(work_.c_str()) != 0) _exit(127);
            dup2(pipeEnds[0], STDIN_FILENO);
            dup2(outFile, STDOUT_FILENO);
            dup2(errFile, STDERR_FILENO);
            for (const int d : {pipeEnds[0], pipeEnds[1], outFile, errFile}) close(d);
            if (c.streams.closed >= 0) close(c.streams.closed);
            setenv("TMPDIR", spool_.c_str(), 1);
            const rlimit files{OpenFilesAllowed, OpenFilesAllowed};
            setrlimit(RLIMIT_NOFILE, &files);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[0]);
        pid_t writer = -1;
        if (c.input) writer = StartWriter(*c.input, c.blankLines, pipeEnds[1], namedPipe);
        close(pipeEnds[1]);
        int status = 0;
        waitpid(child, &status, 0);
        if (writer > 0) {
            // A writer the program never read from (a pipe it never opened) waits no longer.
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        return {c.streams.outputFull ? "" : Contents(out), Contents(err),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    fs::path root_, work_, spool_;
};

class BatchTest : public BatchRunner, public testing::WithParamInterface<BatchCase> {};

TEST_P(BatchTest, OutputMessagesAndStatus) {
    const BatchCase& c = GetParam();
    const Outcome outcome = Run(c);
    if (c.outIsPrefix) {
        EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out);
    } else {
        EXPECT_EQ(outcome.out, c.out);
    }
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
    // Nothing of a macro was left behind in the temporary folder.
    EXPECT_TRUE(fs::is_empty(spool_));
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                             return info.param.name;
                         });

// What a shell command prints on standard output.
std::string Printed(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    pclose(pipe);
    return text;
}

// The value of each "NAME VALUE" line.
std::map<std::string, std::string> Values(const std::string& lines) {
    std::map<std::string, std::string> values;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos) values[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return values;
}

struct ReadBack {
    const char* name;       // the line's name
    const char* bc;         // the value held, as bc works it out
    const char* tolerance;  // how far from it bc may find the text: an extended value's digits
    const char* literal;    // the value as awk and Python write it
};

// --full writes values that bc, awk and Python read back as the values held: a double to the
// very value, an extended one to its last digit.
TEST_F(BatchRunner, FullValuesReadBackByBcAwkAndPython) {
    const ReadBack expected[] = {
        {"R01", "5*10^7", "0", "5e7"},   {"R02", "10^-99", "0", "1e-99"},
        {"R03", "1/3", "10^-16", "1/3"}, {"R04", "-123.456", "0", "-123.456"},
        {"R05", "10^99", "0", "1e99"},   {"X", "-2/3", "10^-19", "-2/3"},
    };
    const std::vector<std::string> answers = {"7", "1", "-99", "2", "3", "4", "99", "5"};
    std::vector<std::string> arguments = {"--full", "--stack", "--registers"};
    for (const std::string& a : answers) arguments.insert(arguments.end(), {"--answer", a});
    arguments.insert(arguments.end(),
                     {"-e", "5\\e\\S\n1\\e\\S\n1\n3/\\S\n123.456\\H\\S\n1\\e\\S\n2\\H\n3/"});
    const Outcome outcome = Run({"Values", arguments, {}, "", "", 0});
    ASSERT_EQ(outcome.err, "");
    const std::map<std::string, std::string> values = Values(outcome.out);
    for (const ReadBack& r : expected) {
        ASSERT_TRUE(values.contains(r.name)) << r.name;
        const std::string text = "'" + values.at(r.name) + "'";
        SCOPED_TRACE(std::string(r.name) + " " + text);
        EXPECT_EQ(Printed("echo 'scale=200; x = '" + text + "'; d = x - (" + r.bc +
                          "); if (d < 0) d = -d; d <= " + r.tolerance + "' | bc"),
                  "1\n");
        EXPECT_EQ(Printed("awk -v t=" + text + " 'BEGIN { print (t + 0 == " + r.literal + ") }'"),
                  "1\n");
        EXPECT_EQ(Printed("/usr/bin/python3 -c 'import sys; print(float(sys.argv[1]) == " +
                          std::string(r.literal) + ")' " + text),
                  "True\n");
    }
}

}  // namespace
