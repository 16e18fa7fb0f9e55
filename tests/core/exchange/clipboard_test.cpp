// Copy puts the display text on the clipboard; Paste takes the number a clipboard text begins
// with, or refuses it.

#include <optional>
#include <string>

#include "tests/support/core_fixture.h"

namespace {

// Drives Copy and Paste against the test panel's clipboard, an optional string in which nullopt
// stands for a clipboard without text. A test fills the board, brings the calculator into a known
// state and then copies or pastes, since both act at once on what they find. Copy reads
// calc->Number and leaves it unchanged; Paste either lifts the stack and puts the value in X, or
// shows a message and leaves the open entry alone.
class ClipboardTest : public CoreTest {
  protected:
    void Copy() { calc->CMCut(); }
    void Paste() { calc->CMPaste(); }
    std::string OnBoard() { return panel->clipboard.value_or("(nothing)"); }
    void PutOnBoard(std::optional<std::string> text) { panel->clipboard = std::move(text); }
};

struct CopyCase {
    const char* keys;
    const char* copied;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << '"' << c.keys << "\" copies \"" << c.copied << '"';
}

class CopyDisplay : public ClipboardTest, public ::testing::WithParamInterface<CopyCase> {};

// The board starts with "old" so that a Copy that does nothing fails the test instead of passing
// on leftovers.
TEST_P(CopyDisplay, PutsTheDisplayTextOnTheClipboard) {
    PutOnBoard("old");
    Type(GetParam().keys);
    const std::string number = calc->Number;
    Copy();
    EXPECT_EQ(OnBoard(), GetParam().copied);
    EXPECT_EQ(calc->Number, number);
    ExpectNoMessage();
}

INSTANTIATE_TEST_SUITE_P(Texts, CopyDisplay,
                         ::testing::Values(CopyCase{"123", "123"}, CopyCase{"1\r0/", "Error"},
                                           CopyCase{"2\r3+", "5.0000"},
                                           CopyCase{"123456789012345", "123456789012345"}));

// The length is sign, digit, point, nine decimals and E-100: 1 + 1 + 1 + 9 + 5 = 17. FIX has to be
// set before SetDisplay, which formats the text that Copy takes.
TEST_F(ClipboardTest, CopiesAllSeventeenCharactersOfTheLongestText) {
    FIX = 9;
    SetStack(-1.5e-100, 0, 0, 0, 0);
    calc->SetDisplay(static_cast<double>(stack.X));
    ASSERT_STREQ(calc->Number, "-1.500000000E-100");
    Copy();
    EXPECT_EQ(OnBoard(), "-1.500000000E-100");
}

// CMMac changes what is shown but not calc->Number, and Copy takes the latter, so the file message
// does not reach the clipboard.
TEST_F(ClipboardTest, CopyAfterMacroInUseCopiesTheNumber) {
    Type("42");
    calc->CMMac();
    ASSERT_EQ(Display(), "No file loaded.");
    Copy();
    EXPECT_EQ(OnBoard(), "42");
}

struct PasteCase {
    std::string text;
    // Compared exactly. The long expected values are double literals without the L suffix, so
    // where long double is wider the pasted value must carry the rounding of a double.
    long double x;
    const char* display;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PasteNumber : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

// With 12.5 on the board the levels go from 4 4 3 2 1 to 12.5 4 4 3 2: the old X stays in Y and is
// lifted to Z, the 1 in S is lost, and 98 appears nowhere. LastKey ON means the next digit begins
// a new number.
TEST_P(PasteNumber, PushesItsValue) {
    SetStack(4, 4, 3, 2, 1);
    Type("98");  // being typed: dropped unread
    PutOnBoard(GetParam().text);
    Paste();
    ExpectStack(GetParam().x, 4, 4, 3, 2);
    EXPECT_EQ(Display(), GetParam().display);
    EXPECT_EQ(calc->LastKey, ON);
    ExpectNoMessage();
}

// Blanks before the number and text after it are ignored, and an exponent without digits counts as
// such text, so "2e" is 2. Thirty-one characters is the longest text accepted; the refusals below
// begin at thirty-two.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteNumber,
    ::testing::Values(
        PasteCase{"12.5", 12.5L, "12.5000"}, PasteCase{"-3", -3, "-3.0000"},
        PasteCase{"  7abc", 7, "7.0000"}, PasteCase{"1.5e3", 1500, "1500.0000"},
        PasteCase{"1.5E+3x", 1500, "1500.0000"}, PasteCase{"42\n", 42, "42.0000"},
        PasteCase{".5", 0.5L, "0.5000"}, PasteCase{"2e", 2, "2.0000"},
        // digits past the 15th character are part of the number
        PasteCase{"12345678901234567890", 12345678901234567890.0, "1.2346E+19"},
        PasteCase{std::string(31, '1'), 1111111111111111111111111111111.0, "1.1111E+30"},
        PasteCase{"0.0000000000000000123456789", 0.0000000000000000123456789, "1.2346E-17"},
        PasteCase{"0000000000000000001", 1, "1.0000"},
        PasteCase{std::string(15, ' ') + "7", 7, "7.0000"}));

struct RefusalCase {
    const char* name;
    std::optional<std::string> board;  // nothing: the clipboard holds no text
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class PasteRefusal : public ClipboardTest, public ::testing::WithParamInterface<RefusalCase> {};

// The typed 98 must stay open: it is still in Number, X still holds 4, and LastKey OFF lets a
// further digit extend it.
TEST_P(PasteRefusal, LeavesTheCalculatorAsItWas) {
    PutOnBoard(GetParam().board);
    SetStack(4, 4, 3, 2, 1);
    Type("98");
    Paste();
    ExpectMessage("Clipboard Error", GetParam().message, MessageIcon::Exclamation);
    EXPECT_EQ(stack.X, 4);
    EXPECT_EQ(stack.Y, 4);
    EXPECT_EQ(stack.Z, 3);
    EXPECT_STREQ(calc->Number, "98");
    EXPECT_EQ(Display(), "98");
    EXPECT_EQ(calc->LastKey, OFF);
}

constexpr const char* TooMuch = "Too much data in Clipboard.";
// Covers zero as well as text: "0" and "-0.000" are refused with this message, and "0x1A" is not
// read as 26.
constexpr const char* NotNumeric = "Data in Clipboard is not numeric.";
constexpr const char* NoText = "No data or incompatible data in clipboard.";

INSTANTIATE_TEST_SUITE_P(Clipboards, PasteRefusal,
                         ::testing::Values(RefusalCase{"thirty-two bytes", std::string(32, '1'),
                                                       TooMuch},
                                           RefusalCase{"a lone zero", "0", NotNumeric},
                                           RefusalCase{"zero with decimals", "-0.000", NotNumeric},
                                           RefusalCase{"a word, then 7", "abc 7", NotNumeric},
                                           RefusalCase{"hexadecimal", "0x1A", NotNumeric},
                                           RefusalCase{"infinity", "inf", NotNumeric},
                                           RefusalCase{"a sign alone", "-", NotNumeric},
                                           RefusalCase{"an empty text", "", NotNumeric},
                                           RefusalCase{"no text", std::nullopt, NoText}));

// A number beyond the calculator's range is an overflow, as if keyed: the stack lifts and
// X shows "Error", never a value no key would leave there.
TEST_F(ClipboardTest, PastingBeyondTheRangeGivesTheErrorState) {
    // The first two values fit a double and the last two do not; both kinds must end in the same
    // state.
    for (const char* text : {"1e200", "-1e101", "1e999", "-9e9999"}) {
        SCOPED_TRACE(text);
        // X and Y differ on purpose: Y turning from 3 to 4 shows that the old X was lifted. Stack
        // and display are set anew because the pass before left "Error".
        SetStack(4, 3, 2, 1, 0);
        calc->SetDisplay(4);
        PutOnBoard(text);
        Paste();
        EXPECT_EQ(stack.X, 0);
        EXPECT_EQ(stack.Y, 4);
        EXPECT_EQ(Display(), "Error");
        EXPECT_EQ(calc->LastKey, ON);
        ExpectNoMessage();
    }
}

// The text copied is "2.5000", so the round trip is exact because 2.5 needs no more than the four
// decimals shown.
TEST_F(ClipboardTest, CopyThenPasteRestoresTheNumber) {
    Type("2.5\r");
    Copy();
    Type("7\r");
    Paste();
    EXPECT_EQ(stack.X, 2.5L);
    EXPECT_EQ(stack.Y, 7);
}

}  // namespace
