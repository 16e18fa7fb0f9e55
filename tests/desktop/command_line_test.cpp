// The program's command line and its word when there is no display, from the real program.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/desktop/real_program.h"

namespace {

// Negative, so it cannot be mistaken for one of the exit statuses 0, 1 and 2 in the table.
constexpr int StillRunning = -2;  // the program was still running when the run was over

// An empty out accepts whatever was printed. An empty err demands silence from a program that
// ended, but accepts anything from one still running.
struct CommandCase {
    const char* name;
    QStringList args;
    QStringList env;  // NAME=VALUE set on top of an environment with no display
    int status;       // or StillRunning
    const char* out;  // the start of standard output
    const char* err;  // a piece of standard error
};

// The case names contain spaces and commas, which test names may not, so they appear through this
// function while googletest numbers the tests.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, AnswersAsAUserExpects) {
    const CommandCase& c = GetParam();
    // Made anew for each case and deleted with its contents at the end of the test, so it outlasts
    // the program's run.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = NoDisplayEnvironment(runtime.path());
    for (const QString& setting : c.env) {
        // Splits at the first '=' only: "QT_QPA_PLATFORM=wayland;xcb" gives the name
        // QT_QPA_PLATFORM and the value "wayland;xcb", and a further '=' would stay in the value.
        // An existing variable of that name is replaced.
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    const ProgramRun run = RunProgram(c.args, env, 2000);
    // The status counts only when the program ended by itself; otherwise StillRunning stands in
    // for it.
    EXPECT_EQ(run.ended ? run.status : StillRunning, c.status) << run.err.toStdString();
    // Output is cut to the length of the expected text, so the help case checks just its usage
    // line.
    EXPECT_EQ(run.out.left(QString(c.out).size()), c.out) << run.out.toStdString();
    // Every string contains the empty one, so expected silence needs a comparison of its own. A
    // program left running may have written warnings, and those are let through.
    if (c.err[0] == '\0' && c.status != StillRunning) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    }
    // Status 1 stands in the table for a missing display, which must be told in a single line;
    // usage errors have status 2 and may take several.
    if (c.status == 1) {
        EXPECT_EQ(run.err.count('\n'), 1) << "one line: " << run.err.toStdString();
    }
}

// Searched for as a piece of standard error, so text before or after it does not matter.
const char* const NeedsADesktop =
    "Abacord needs a graphical desktop (set DISPLAY for X11 or "
    "WAYLAND_DISPLAY for Wayland)";

// The platform cases differ in whether a usable one is named: "wayland;xcb" finds neither and ends
// with 1, while "wayland;offscreen" falls back to the second and keeps running. Spelling matters
// too: "-style=fusion" is accepted, but "-platform=offscreen" is an unknown option, as that value
// must be a separate argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandCase{"help", {"--help"}, {}, 0, "Usage: abacord [--help | --version]\n", ""},
        CommandCase{"version", {"--version"}, {}, 0, "Abacord 1.10\n", ""},
        CommandCase{"an unknown option",
                    {"--frobnicate"},
                    {},
                    2,
                    "",
                    "abacord: unknown option '--frobnicate'\nUsage: abacord"},
        CommandCase{"a word that is no option",
                    {"sums.abk"},
                    {},
                    2,
                    "",
                    "abacord: unknown option 'sums.abk'\nUsage: abacord"},
        CommandCase{"a flag of Qt's given a value", {"-reverse=yes"}, {}, 2, "", "Usage:"},
        CommandCase{"Qt's option with its value missing",
                    {"-platform"},
                    {},
                    2,
                    "",
                    "option '-platform' needs a value"},
        CommandCase{"no display at all", {}, {}, 1, "", NeedsADesktop},
        CommandCase{
            "X11 chosen, no X11 display", {}, {"QT_QPA_PLATFORM=xcb"}, 1, "", NeedsADesktop},
        CommandCase{"Wayland chosen, its socket missing",
                    {},
                    {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-nobody-listens"},
                    1,
                    "",
                    NeedsADesktop},
        CommandCase{"X11 or Wayland chosen, neither there",
                    {},
                    {"QT_QPA_PLATFORM=wayland;xcb"},
                    1,
                    "",
                    NeedsADesktop},
        CommandCase{"X11 named with -platform", {"-platform", "xcb"}, {}, 1, "", NeedsADesktop},
        CommandCase{"offscreen chosen", {}, {"QT_QPA_PLATFORM=offscreen"}, StillRunning, "", ""},
        CommandCase{"offscreen after a missing Wayland",
                    {},
                    {"QT_QPA_PLATFORM=wayland;offscreen"},
                    StillRunning,
                    "",
                    ""},
        CommandCase{"offscreen named with -platform, and a style",
                    {"-platform", "offscreen", "-style=fusion"},
                    {},
                    StillRunning,
                    "",
                    ""},
        CommandCase{"offscreen named with --platform",
                    {"--platform", "offscreen"},
                    {},
                    StillRunning,
                    "",
                    ""},
        CommandCase{"a value after '=' where Qt reads none there",
                    {"-platform=offscreen"},
                    {},
                    2,
                    "",
                    "unknown option '-platform=offscreen'"}));

}  // namespace
