// Macro files: loading the file chosen, running it, escapes, line pieces, and files that are
// not what a macro should be.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/terms/keys.h"
#include "tests/core/exchange/macro_fixture.h"
#include "tests/support/core_fixture.h"

namespace {

using namespace macro_testing;

class MacroTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(dir.IsValid());
    }

    std::string Dir() const { return dir.Path(); }

    std::string Write(const std::string& name, const std::string& content) {
        return WriteFile(Dir(), name, content);
    }

    void Remember(const std::string& path) {
        FileName = path;
        calc->Loaded = 1;
    }

    // Runs a macro file holding the content, through the Run key.
    void RunMacro(const std::string& content) {
        Remember(Write("macro.abk", content));
        Press({KeyCode::Run});
    }

    CalculatorState Now() const { return StateOf(*calc); }

    TemporaryDirectory dir;
};

TEST_F(MacroTest, LettersAfterABackslashAreCaseSensitive) {
    RunMacro("0.5\\C");
    EXPECT_EQ(stack.X, 0) << "Clx";
    Restart();
    RunMacro("0.5\\c");
    EXPECT_NE(stack.X, 0) << "cosine";
}

struct ShiftCase {
    std::string macro;
    int16_t shf;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << '"' << c.macro << '"';
}

class MacroShift : public MacroTest, public ::testing::WithParamInterface<ShiftCase> {};

// Line ends press ENTER without the closing steps, so SHIFT outlives them; any character,
// a blank or a zero byte too, runs the closing steps and cancels it.
TEST_P(MacroShift, SurvivesLineEndsOnly) {
    Remember(Write("shift.abk", GetParam().macro));
    calc->RunFile();
    EXPECT_EQ(calc->shf, GetParam().shf);
    EXPECT_EQ(Indicator(Indicator::Shift), GetParam().shf != 0 ? "SHIFT" : " ");
}

INSTANTIATE_TEST_SUITE_P(Prefix, MacroShift,
                         ::testing::Values(ShiftCase{"\\f", 1}, ShiftCase{"\\f\n\n", 1},
                                           ShiftCase{"\\f ", 0}, ShiftCase{"\\f\\f", 0},
                                           ShiftCase{"\\f\n ", 0},
                                           ShiftCase{std::string("\\f\0", 3), 0}));

struct BadCase {
    const char* escape;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << '"' << c.escape << '"';
}

class MacroBadEscape : public MacroTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MacroBadEscape, StopsTheRunAtOnce) {
    RunMacro(std::string("1\n2\n7") + GetParam().escape + "3\n4\n");
    ExpectMessage("Macro Error", "Bad data at line 3");
    EXPECT_EQ(Display(), "7") << "the keys before the bad escape took effect";
    EXPECT_EQ(calc->LastKey, OFF) << "no ENTER followed";
    EXPECT_EQ(stack.Y, 2);
    EXPECT_EQ(stack.Z, 1);
}

INSTANTIATE_TEST_SUITE_P(Escapes, MacroBadEscape,
                         ::testing::Values(BadCase{"\\\n"}, BadCase{"\\ "}, BadCase{"\\5"},
                                           BadCase{"\\z"}, BadCase{"\\\\"}, BadCase{"\\E"}));

// Stopped between keys, the run ends before its next key, with no ENTER of its own; the
// display tells the line of that key until the next key shows the number again.
TEST_F(MacroTest, AStoppedRunEndsBeforeItsNextKey) {
    Remember(Write("stop.abk", "1\n2\n34\n5\n"));
    ASSERT_TRUE(calc->StartKey(KeyCode::Run));
    ASSERT_TRUE(calc->ContinueKey(5)) << "1 ENTER 2 ENTER 3";
    calc->StopMacroRun();
    EXPECT_FALSE(calc->ContinueKey(100));
    EXPECT_FALSE(calc->MacroRunning());
    EXPECT_EQ(Display(), "Stopped at line 3");
    EXPECT_EQ(calc->LastKey, OFF) << "the 3 is still being typed";
    EXPECT_EQ(stack.Y, 2);
    EXPECT_EQ(stack.Z, 1);
    Press({KeyCode::Four});
    EXPECT_EQ(Display(), "34");
    ExpectNoMessage();

    calc->StopMacroRun();
    Press({KeyCode::Enter});
    EXPECT_EQ(stack.X, 34) << "a stop with no run open is forgotten";
}

TEST_F(MacroTest, EachPieceOfALongLineCountsAsALine) {
    RunMacro(std::string(79, '1') + "\\\n");
    ExpectMessage("Macro Error", "Bad data at line 2");
}

TEST_F(MacroTest, AMillionCharacterLineRunsToItsEnd) {
    std::string line;
    line.reserve(1000000);
    while (line.size() < 1000000) line += "1234567890";
    RunMacro(line);
    // 12658 pieces of 79, then one of 18 starting at the digit 3.
    EXPECT_EQ(stack.X, 345678901234567);
    EXPECT_EQ(stack.T, 456789012345678) << "the piece before";
}

TEST_F(MacroTest, BinaryDataRunsToItsEnd) {
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) {
            if (b != '\\') bytes += static_cast<char>(b);
        }
    }
    // Each of the keys that ask (eex, Preferences, Recall, Store, Load) comes four times.
    for (int round = 0; round < 4; ++round) {
        AnswerExponent(Cancel);
        AnswerPreferences(Cancel);
        AnswerRegister(Cancel);
        AnswerRegister(Cancel);
        AnswerMacroFile(Cancel);
    }
    RunMacro(bytes);
    TakeMessages();  // whatever the keys complained about on the way
    EXPECT_EQ(panel->aboutBoxes, 4);
    EXPECT_EQ(FileName, "*.abk") << "the Load keys in it asked for a file, cancelled";
    EXPECT_EQ(calc->Loaded, 1);
    Type("2\r3+");
    EXPECT_EQ(stack.X, 5);
}

TEST_F(MacroTest, FilesThatCannotBeReadAreRefused) {
    const std::string gone = Write("gone.abk", "5");
    fs::remove(gone);
    const std::string pipe = Dir() + "/pipe.abk";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Type("9");
    for (const std::string& path : {Dir(), gone, pipe, std::string("")}) {
        SCOPED_TRACE(path);
        Remember(path);
        Press({KeyCode::Run});
        ExpectMessage("File Error", "Unable to open file");
        EXPECT_EQ(Display(), "9") << "nothing ran";
        EXPECT_EQ(calc->OpenFile(path.c_str()), 0);
        ExpectMessage("File Error", "Unable to open file");
    }
}

TEST_F(MacroTest, RunBeforeAnyLoadIsRefused) {
    Press({KeyCode::Run});
    ExpectMessage("Run Error", "No Macro has been loaded.");
}

TEST_F(MacroTest, MacroInUseShowsTheRememberedFile) {
    Type("42");
    calc->CMMac();
    EXPECT_EQ(Display(), "No file loaded.");
    EXPECT_STREQ(calc->Number, "42") << "the entry is kept";
    Type("\r");
    EXPECT_EQ(stack.X, 42);

    const std::string path = Write("sum.abk", "2\n3+");
    AnswerMacroFile(path);
    Press({KeyCode::Load});
    EXPECT_EQ(calc->Loaded, 1);
    calc->CMMac();
    EXPECT_EQ(Display(), path);

    AnswerMacroFile(Cancel);
    Press({KeyCode::Load});
    calc->CMMac();
    EXPECT_EQ(Display(), "*.abk");
    Press({KeyCode::Run});
    ExpectMessage("File Error", "Unable to open file");
    EXPECT_EQ(stack.X, 42) << "nothing ran";
}

TEST_F(MacroTest, ANameThatDoesNotOpenIsReportedTwice) {
    Remember(Write("kept.abk", "1"));
    const std::string missing = Dir() + "/missing.abk";
    AnswerMacroFile(missing);
    Press({KeyCode::Load});
    ExpectMessage("File Error", "Unable to open file");
    ExpectMessage("File Error", "Unable to open file");
    EXPECT_EQ(calc->Loaded, 1);
    EXPECT_EQ(FileName, missing);
}

TEST_F(MacroTest, ALongPathRunsExactlyTheFileChosen) {
    std::string deep = Dir();
    for (int i = 0; i < 9; ++i) deep += "/Macros Folder " + std::to_string(i) + " With Capitals";
    deep += "/Zähler ÄÖÜ";
    fs::create_directories(deep);
    const std::string chosen = deep + "/Sum.abk";
    std::ofstream(chosen) << "2\n3+\n";
    std::ofstream(deep + "/sum.abk") << "7\n";
    ASSERT_GT(chosen.size(), 300u);

    AnswerMacroFile(chosen);
    Press({KeyCode::Load});
    EXPECT_EQ(FileName, chosen);
    calc->CMMac();
    EXPECT_EQ(Display(), chosen) << "shown whole";
    Press({KeyCode::Run});
    EXPECT_EQ(stack.X, 5);
}

TEST_F(MacroTest, ALoadInsideAMacroLetsTheRunGoOn) {
    const std::string other = Write("other.abk", "8");
    AnswerMacroFile(other);
    RunMacro("1\n]\n2+\n");
    EXPECT_EQ(FileName, other);
    ExpectLevels({3, 3, 3, 3, 1});
    Press({KeyCode::Run});
    EXPECT_EQ(stack.X, 8);
}

// A front end with an event loop runs the Run key a few keys at a time: whatever the slices,
// the run ends as the whole key does, a bad escape after the keys before it included.
TEST_F(MacroTest, TheRunKeyInSlicesEndsAsTheWholeKey) {
    const std::string macros[] = {"1\n2+\n3*\\f\n", "2\n3\\x-\\X\n\\f", "5\n6\n7\\z8"};
    for (const std::string& macro : macros) {
        for (const std::size_t slice : {1u, 2u, 7u}) {
            Restart();
            RunMacro(macro);
            const CalculatorState whole = StateOf(*calc);
            const std::deque<RecordedMessage> wholeMessages = std::exchange(panel->messages, {});

            Restart();
            Remember(Write("macro.abk", macro));
            ASSERT_TRUE(calc->StartKey(KeyCode::Run));
            EXPECT_TRUE(calc->MacroRunning());
            while (calc->ContinueKey(slice)) EXPECT_TRUE(calc->MacroRunning());
            EXPECT_FALSE(calc->MacroRunning());
            EXPECT_EQ(StateOf(*calc), whole) << macro << " in slices of " << slice;
            EXPECT_EQ(std::exchange(panel->messages, {}).size(), wholeMessages.size())
                << macro << " in slices of " << slice;
        }
    }
}

// A front end that has the macro open already (standard input, a text) hands the stream to
// the calculator: the run is the Run key's on the same text, its messages, closing steps and
// display included.
TEST_F(MacroTest, AMacroFromAStreamRunsAsItsFileDoes) {
    const std::string macros[] = {
        "", "2\n3+", "\\f\n\\s", "5\n6\n7\\z8", "2\n\\f", std::string(100, '9'), "1\r\n2+\r\n"};
    for (const std::string& macro : macros) {
        Restart();
        RunMacro(macro);
        const CalculatorState byName = StateOf(*calc);
        const std::string shown = Display();
        const std::vector<std::string> messages = TakeMessages();

        Restart();
        std::string text = macro;  // fmemopen reads the buffer it is given
        std::FILE* stream = fmemopen(text.data(), text.size(), "r");
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(calc->RunMacro(stream), 0) << macro;
        EXPECT_FALSE(calc->MacroRunning());
        EXPECT_EQ(StateOf(*calc), byName) << macro;
        EXPECT_EQ(Display(), shown) << macro;
        EXPECT_EQ(TakeMessages(), messages) << macro;
        EXPECT_EQ(panel->macroRuns, 1);
        EXPECT_EQ(panel->runDepth, 0);
    }
}

// A read that fails ends the run as the end of the file would, and its error is told.
TEST_F(MacroTest, AStreamThatFailsToBeReadSaysWhy) {
    Type("7");
    const int folder = open(Dir().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    std::FILE* stream = fdopen(folder, "r");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(calc->RunMacro(stream), EISDIR);
    EXPECT_EQ(stack.X, 7) << "the run's one line pressed ENTER";
    EXPECT_FALSE(calc->MacroRunning());
}

}  // namespace
