// Copy and paste through the system clipboard.

#include "shell/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "shell/platform/window_objects.h"
#include "tests/support/calculator_fixture.h"

namespace {

// Copy and Paste go through the window's commands, so the tests cover the way from a command to
// the clipboard. The board is read and filled through Qt, independently of the code under test.
class ClipboardTest : public CalculatorTest {
  protected:
    void Copy() { keypad->Window()->Command(501); }
    void Paste() { keypad->Window()->Command(502); }
    // The clipboard belongs to the application object: it exists only while that does, and must
    // not be deleted here.
    static QClipboard* Board() { return QGuiApplication::clipboard(); }
    static std::string OnBoard() { return Board()->text().toStdString(); }
    static void PutOnBoard(const std::string& text) {
        Board()->setText(QString::fromStdString(text));
    }
};

struct CopyCase {
    const char* keys;
    const char* copied;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << '"' << c.keys << "\" copies \"" << c.copied << '"';
}

class CopyDisplay : public ClipboardTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyDisplay, PutsTheDisplayTextOnTheClipboard) {
    // Without a known old text, a Copy that does nothing could pass on what an earlier test left
    // behind.
    PutOnBoard("old");
    Type(GetParam().keys);
    // A copy of the text, not a pointer to it, so that a change made by Copy would show in the
    // comparison below.
    const std::string number = calc->Number;
    Copy();
    EXPECT_EQ(OnBoard(), GetParam().copied);
    EXPECT_EQ(calc->Number, number);
    ExpectNoMessage();
}

// What is copied is the text, not the value: 1 ENTER 0 / divides by zero and copies the word
// "Error", and 2 + 3 copies "5.0000" with its decimals.
INSTANTIATE_TEST_SUITE_P(Texts, CopyDisplay,
                         ::testing::Values(CopyCase{"123", "123"}, CopyCase{"1\r0/", "Error"},
                                           CopyCase{"2\r3+", "5.0000"},
                                           CopyCase{"123456789012345", "123456789012345"}));

// A sign, ten digits, a point, an E, and a signed three-digit exponent make 1 + 10 + 1 + 1 + 4 =
// 17 characters. A shorter buffer anywhere on the way would cut the exponent.
TEST_F(ClipboardTest, CopiesAllSeventeenCharactersOfTheLongestText) {
    FIX = 9;
    SetStack(-1.5e-100, 0, 0, 0, 0);
    // Setting the stack does not by itself bring the number text up to date; this call writes the
    // text that Copy takes.
    calc->SetDisplay(static_cast<double>(stack.X));
    ASSERT_STREQ(calc->Number, "-1.500000000E-100");
    Copy();
    EXPECT_EQ(OnBoard(), "-1.500000000E-100");
}

TEST_F(ClipboardTest, CopyAfterMacroInUseCopiesTheNumber) {
    Type("42");
    keypad->Window()->Command(514);
    // Makes sure the display really shows a message at this moment. Copy takes calc->Number, which
    // still holds 42, not what is on the display.
    ASSERT_EQ(Display(), "No file loaded.");
    Copy();
    EXPECT_EQ(OnBoard(), "42");
}

struct PasteCase {
    std::string text;
    long double x;
    const char* display;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PasteNumber : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteNumber, PushesItsValue) {
    // The paste lifts 4, 4, 3, 2, 1 by one place: Y and Z become 4, T 3 and S 2, and the 1 is
    // lost. If the 98 were entered first, it would stand in Y.
    SetStack(4, 4, 3, 2, 1);
    Type("98");  // being typed: dropped unread
    PutOnBoard(GetParam().text);
    Paste();
    EXPECT_EQ(stack.X, GetParam().x);
    EXPECT_EQ(stack.Y, 4);
    EXPECT_EQ(stack.Z, 4);
    EXPECT_EQ(stack.T, 3);
    EXPECT_EQ(stack.S, 2);
    EXPECT_EQ(Display(), GetParam().display);
    EXPECT_EQ(calc->LastKey, ON);
    ExpectNoMessage();
}

// Leading blanks are skipped and reading stops where the number ends, so "7abc" gives 7 and "2e"
// gives 2. Digits after the fifteenth are dropped without scaling: twenty digits give
// 123456789012345, not a value near 1.2E+19. Fifteen blanks before the 7 do not use up that limit,
// and 31 characters are still accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteNumber,
    ::testing::Values(PasteCase{"12.5", 12.5L, "12.5000"}, PasteCase{"-3", -3, "-3.0000"},
                      PasteCase{"  7abc", 7, "7.0000"}, PasteCase{"1.5e3", 1500, "1500.0000"},
                      PasteCase{"1.5E+3x", 1500, "1500.0000"}, PasteCase{"42\n", 42, "42.0000"},
                      PasteCase{".5", 0.5L, "0.5000"}, PasteCase{"2e", 2, "2.0000"},
                      PasteCase{"12345678901234567890", 123456789012345, "1.2346E+14"},
                      PasteCase{std::string(31, '1'), 111111111111111, "1.1111E+14"},
                      PasteCase{std::string(15, ' ') + "7", 7, "7.0000"}));

enum class Fill { Text, Binary, Nothing };

struct RefusalCase {
    const char* name;
    Fill fill;
    // A std::string rather than a char pointer, because the binary case has a zero byte in the
    // middle.
    std::string text;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class PasteRefusal : public ClipboardTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PasteRefusal, LeavesTheCalculatorAsItWas) {
    switch (GetParam().fill) {
        case Fill::Text: Board()->setText(QString::fromUtf8(GetParam().text)); break;
        case Fill::Binary: {
            // setMimeData takes ownership of this object, so it is not deleted here.
            auto* data = new QMimeData;
            data->setData("application/octet-stream", QByteArray::fromStdString(GetParam().text));
            Board()->setMimeData(data);
            break;
        }
        case Fill::Nothing: Board()->clear(); break;
    }
    SetStack(4, 4, 3, 2, 1);
    // Leaves a number half typed. After the refusal the 98 is still on the display, the stack has
    // not moved and LastKey is still OFF, so the number has not been ended.
    Type("98");
    Paste();
    ExpectMessage("Clipboard Error", GetParam().message);
    EXPECT_EQ(stack.X, 4);
    EXPECT_EQ(stack.Y, 4);
    EXPECT_EQ(stack.Z, 3);
    EXPECT_STREQ(calc->Number, "98");
    EXPECT_EQ(Display(), "98");
    EXPECT_EQ(calc->LastKey, OFF);
}

constexpr const char* TooMuch = "Too much data in Clipboard.";
constexpr const char* NotNumeric = "Data in Clipboard is not numeric.";
constexpr const char* NoText = "No data or incompatible data in clipboard.";

// Thirty-two bytes are one more than the longest text accepted above. Text that reads as zero is
// refused like text with no number. Non-ASCII text is refused as a whole even when a number leads,
// unlike "7abc". The binary string needs its explicit length of 4, as its third byte would
// otherwise end it.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteRefusal,
    ::testing::Values(
        RefusalCase{"thirty-two bytes", Fill::Text, std::string(32, '1'), TooMuch},
        RefusalCase{"a lone zero", Fill::Text, "0", NotNumeric},
        RefusalCase{"zero with decimals", Fill::Text, "-0.000", NotNumeric},
        RefusalCase{"a word, then 7", Fill::Text, "abc 7", NotNumeric},
        RefusalCase{"hexadecimal", Fill::Text, "0x1A", NotNumeric},
        RefusalCase{"infinity", Fill::Text, "inf", NotNumeric},
        RefusalCase{"a sign alone", Fill::Text, "-", NotNumeric},
        RefusalCase{"no text", Fill::Nothing, "", NoText},
        RefusalCase{"binary data", Fill::Binary, std::string("\x01\x02\0\x35", 4), NoText},
        RefusalCase{"a non-ASCII digit", Fill::Text, "\xef\xbc\x97", NoText},
        RefusalCase{"a number before non-ASCII", Fill::Text, "12\xe2\x82\xac", NoText}));

// A number beyond the calculator's range is an overflow, as if keyed: the stack lifts and
// X shows "Error", never a value no key would leave there.
TEST_F(ClipboardTest, PastingBeyondTheRangeGivesTheErrorState) {
    // Two kinds of overflow: 1e200 and -1e101 still fit in a double and are beyond the
    // calculator's own range, while 1e999 and -9e9999 exceed a double as well.
    for (const char* text : {"1e200", "-1e101", "1e999", "-9e9999"}) {
        SCOPED_TRACE(text);
        // Restored on each pass, since the previous text has left the error state. X and Y differ,
        // so a 4 in Y proves that X was lifted.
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

TEST_F(ClipboardTest, AClipboardHeldOpenChangesNothing) {
    PutOnBoard("5");
    Type("98");
    // From here until CloseClipboard both commands find the clipboard taken. Paste reports it in
    // the same words as an empty clipboard.
    ASSERT_TRUE(OpenClipboard(nullptr));
    Paste();
    ExpectMessage("Clipboard Error", "No data or incompatible data in clipboard.");
    Copy();
    // Released before the text is read back. A "5" shows that Copy did not get through; otherwise
    // the board would hold "98".
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(OnBoard(), "5");
    EXPECT_EQ(Display(), "98");
    EXPECT_EQ(calc->LastKey, OFF);
}

// The number travels as display text, so it returns exactly only if the shown decimals hold it
// all, as 2.5000 does for 2.5. The 7 in X at the time of the paste is lifted to Y.
TEST_F(ClipboardTest, CopyThenPasteRestoresTheNumber) {
    Type("2.5\r");
    Copy();
    Type("7\r");
    Paste();
    EXPECT_EQ(stack.X, 2.5L);
    EXPECT_EQ(stack.Y, 7);
}

}  // namespace
