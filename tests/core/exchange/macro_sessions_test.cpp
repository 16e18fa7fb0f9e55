// Macro files as a user's sessions: lines run as keys with ENTER at each end, and escapes
// that act as the keys they stand for. Every row runs on the calculator alone, a few on the
// keypad window too.

#include <string>
#include <vector>

#include "core/terms/keys.h"
#include "tests/core/exchange/macro_fixture.h"
#include "tests/support/session.h"

namespace {

using namespace macro_testing;

// Writes a macro file, runs it with the Run key and captures the result as a value that can be
// compared. A run starts from the levels and the open entry it finds, so tests set the stack
// first. The levels are global while the number text, LastKey, shf and hyp belong to calc; Now()
// gathers both, and a test comparing two runs must save the first state before Restart.
class MacroTest : public SessionTest {
  protected:
    // A fatal failure here makes GoogleTest skip the test body. Without the check an empty Path()
    // would turn the file name into "/macro.abk", outside any temporary directory.
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(dir.IsValid());
    }

    // Runs a macro file holding the content, loaded as the Load key loads it, by the Run key.
    void RunMacro(const std::string& content) {
        // ASSERT_TRUE returns from this helper and not from the calling test: after a failed load
        // Run is not pressed, but the caller's own checks still execute.
        ASSERT_TRUE(calc->LoadMacro(WriteFile(dir.Path(), "macro.abk", content)));
        Press({KeyCode::Run});
    }

    CalculatorState Now() const { return StateOf(*calc); }

    // A new fixture object is made for each test, so the directory and its files are gone when the
    // test ends.
    TemporaryDirectory dir;
};

struct RunCase {
    const char* name;
    // A std::string and not a C string, because one row contains a NUL byte in the middle.
    std::string content;
    Levels after;  // from X = Y = 1, Z = 2, T = 3, S = 4
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class MacroRun : public MacroTest, public ::testing::WithParamInterface<RunCase> {};

// Traced for "2\n3+\n": the first ENTER gives 2 2 1 2 3; 3+ lifts, adds and drops to 5 5 1 2 2;
// the second line end gives 5 5 5 1 2; the empty piece after the last line feed presses ENTER
// again and gives 5 5 5 5 1.
TEST_P(MacroRun, KeysEachLineThenPressesEnter) {
    SetStack(1, 1, 2, 3, 4);
    RunMacro(GetParam().content);
    ExpectLevels(GetParam().after);
    // The last thing a run presses is ENTER, so no number is left open and the next digit starts a
    // fresh one.
    EXPECT_EQ(calc->LastKey, ON);
}

constexpr long double First15 = 123456789012345;  // of a line of the digits 1234567890 over
// Fifteen ones: an entry keeps its first 15 digits and ignores the rest, so 78 or 79 typed ones
// are worth the same.
constexpr long double Ones = 111111111111111;

// The lower levels count the ENTERs. A last line without a line feed ends like one with it, and
// CRLF presses ENTER once. A line of 79 characters fills a piece, so its line feed forms an empty
// piece with one more ENTER, which pushes the 1 from T to S. The NUL row gives its length because
// a C string would end at the zero, and splits the literal so that \0 and 3 are not read as one
// octal escape; 2 and 3 then join to 23, and 23 + 1 = 24.
INSTANTIATE_TEST_SUITE_P(Files, MacroRun,
                         ::testing::ValuesIn(SessionRows<
                                             RunCase>({RunCase{
                                                           "two lines", "2\n3+\n", {5, 5, 5, 5, 1}},
                                                       RunCase{"no final line feed",
                                                               "2\n3+",
                                                               {5, 5, 5, 5, 1}},
                                                       RunCase{"CRLF line ends",
                                                               "2\r\n3+\r\n",
                                                               {5, 5, 5, 5, 1}},
                                                       RunCase{"a lone CR is the ENTER key",
                                                               "2\r3+",
                                                               {5, 5, 5, 5, 1}},
                                                       RunCase{"empty file presses ENTER once",
                                                               "",
                                                               {1, 1, 1, 2, 3}},
                                                       RunCase{"one empty line presses ENTER twice",
                                                               "\n",
                                                               {1, 1, 1, 1, 2}},
                                                       RunCase{
                                                           "a NUL byte is a key that does nothing",
                                                           std::string("2\0"
                                                                       "3+\n",
                                                                       5),
                                                           {24, 24, 24, 24, 2}},
                                                       RunCase{"78 characters are one piece",
                                                               std::string(78, '1') + "\n",
                                                               {Ones, Ones, Ones, 1, 2}},
                                                       RunCase{"79 characters are followed by an "
                                                               "empty piece",
                                                               std::string(79, '1') + "\n",
                                                               {Ones, Ones, Ones, Ones, 1}},
                                                       RunCase{"100 digits are pieces of 79 and 21",
                                                               [] {
                                                                   // The 80th digit, which opens the second piece, is a
                                                                   // 0. It counts as one of the 15 digits kept, so that
                                                                   // piece is worth 012345678901234, one digit shorter
                                                                   // than First15.
                                                                   std::string line;
                                                                   for (int i = 0; i < 10; ++i)
                                                                       line += "1234567890";
                                                                   return line + "\n";
                                                               }(),
                                                               {12345678901234, 12345678901234,
                                                                12345678901234, First15, 1}}})));

struct EscapeCase {
    const char* macro;
    // Holds key codes and the marker Ent, which is negative so that it cannot be mistaken for a
    // code.
    std::vector<int> keys;  // what a user would press for the same effect
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << '"' << c.macro << '"';
}

class MacroKeys : public MacroTest, public ::testing::WithParamInterface<EscapeCase> {};

// Keys a macro writes act as the same keys pressed: the file, run from a stack with a
// number being typed, leaves what pressing the keys leaves.
TEST_P(MacroKeys, ActAsThoseKeysPressed) {
    // Both halves start from the same levels and the same open entry 0.5, so a key that takes the
    // typed number before acting is covered too.
    SetStack(4, 4, 3, 2, 1);
    RunMacro(std::string("0.5") + GetParam().macro);
    // State and messages of the macro run are taken before Restart, since the second half works on
    // the same global stack and shows messages of its own.
    const CalculatorState byMacro = Now();
    const std::vector<std::string> macroMessages = TakeMessages();

    Restart();
    SetStack(4, 4, 3, 2, 1);
    Type("0.5");
    for (int key : GetParam().keys) {
        // Tested before the cast below, which would turn -1 into the key code 255.
        if (key == Ent) {
            // Called directly because Process would add the closing steps, and those cancel a
            // pending SHIFT; the rows with \f before a line feed need it to last into the next
            // line.
            calc->Ent();
        } else {
            calc->Process(static_cast<unsigned char>(key));
        }
    }
    // Without this key the row "\\f" would end with SHIFT still pending here but cancelled in the
    // macro's state.
    calc->Process(KeyCode::Underscore);  // the closing steps the Run key ends with
    EXPECT_EQ(byMacro, Now());
    EXPECT_EQ(macroMessages, TakeMessages()) << "the same keys show the same messages";
}

// Each list ends with two Ent: one for the unfinished last line and one for the empty piece after
// it. A line feed inside the macro adds its own Ent between the keys. A character means one key
// bare and another after a backslash, as ! is Ln but \! is Factorial, and case matters, as \C is
// Clx but \c is Cos. The quote has no name in the list and is given by its own code, 34.
INSTANTIATE_TEST_SUITE_P(Escapes, MacroKeys,
                         ::testing::ValuesIn(SessionRows<EscapeCase>(
                             {EscapeCase{"\\!", {KeyCode::Factorial, Ent, Ent}},
                              EscapeCase{"\\+", {KeyCode::SigmaPlus, Ent, Ent}},
                              EscapeCase{"\\-", {KeyCode::SigmaMinus, Ent, Ent}},
                              EscapeCase{"\\C", {KeyCode::Clx, Ent, Ent}},
                              EscapeCase{"\\H", {KeyCode::ChangeSign, Ent, Ent}},
                              EscapeCase{"\\X", {KeyCode::Reciprocal, Ent, Ent}},
                              EscapeCase{"\\c", {KeyCode::Cos, Ent, Ent}},
                              EscapeCase{"\\d", {KeyCode::ToRadians, Ent, Ent}},
                              EscapeCase{"\\f", {KeyCode::Shift, Ent, Ent}},
                              EscapeCase{"\\g", {KeyCode::Clear, Ent, Ent}},
                              EscapeCase{"\\h", {KeyCode::ToHours, Ent, Ent}},
                              EscapeCase{"\\l", {KeyCode::Ln, Ent, Ent}},
                              EscapeCase{"\\o", {KeyCode::Log, Ent, Ent}},
                              EscapeCase{"\\p", {KeyCode::Percent, Ent, Ent}},
                              EscapeCase{"\\q", {KeyCode::SquareRoot, Ent, Ent}},
                              EscapeCase{"\\r", {KeyCode::RollDown, Ent, Ent}},
                              EscapeCase{"\\s", {KeyCode::Sin, Ent, Ent}},
                              EscapeCase{"\\t", {KeyCode::Tan, Ent, Ent}},
                              EscapeCase{"\\x", {KeyCode::Exchange, Ent, Ent}},
                              EscapeCase{"!", {KeyCode::Ln, Ent, Ent}},
                              EscapeCase{"\"", {34, Ent, Ent}},
                              EscapeCase{"#", {KeyCode::Cos, Ent, Ent}},
                              EscapeCase{"$", {KeyCode::Log, Ent, Ent}},
                              EscapeCase{"%", {KeyCode::Reciprocal, Ent, Ent}},
                              EscapeCase{"'", {KeyCode::ChangeSign, Ent, Ent}},
                              EscapeCase{"(", {KeyCode::RollDown, Ent, Ent}},
                              EscapeCase{"\xd1", {KeyCode::SigmaPlus, Ent, Ent}},
                              EscapeCase{"\\f\n\\s", {KeyCode::Shift, Ent, KeyCode::Sin, Ent, Ent}},
                              EscapeCase{"\\f\n\\x",
                                         {KeyCode::Shift, Ent, KeyCode::Exchange, Ent, Ent}}})));

}  // namespace
