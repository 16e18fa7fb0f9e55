// Copy and Paste of the keypad window through the desktop's clipboard: the text that arrives
// there, what the clipboard offers as text, and a clipboard held open.

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/support/calculator_fixture.h"

namespace {

// Copy and Paste go through the window's menu commands, while the tests read and fill the
// clipboard through Qt, so each test covers the path between the two.
class SystemClipboardTest : public CalculatorTest {
  protected:
    void Copy() { keypad->Window()->Command(MenuCommand::CopyToClipboard); }
    void Paste() { keypad->Window()->Command(MenuCommand::PasteFromClipboard); }
    static QClipboard* Board() { return QGuiApplication::clipboard(); }
    static std::string OnBoard() { return Board()->text().toStdString(); }
    static void PutOnBoard(const std::string& text) {
        Board()->setText(QString::fromStdString(text));
    }
};

TEST_F(SystemClipboardTest, CopyPutsTheWholeDisplayTextThere) {
    // An earlier text shows that Copy replaces what was there.
    PutOnBoard("old");
    Type("123");
    Copy();
    EXPECT_EQ(OnBoard(), "123");

    FIX = 9;
    SetStack(-1.5e-100, 0, 0, 0, 0);
    calc->SetDisplay(static_cast<double>(stack.X));
    // One sign, one digit, the point, nine decimals and "E-100" make 17 characters. Checked first,
    // so that a failure below points at Copy and not at the formatting.
    ASSERT_STREQ(calc->Number, "-1.500000000E-100");
    Copy();
    EXPECT_EQ(OnBoard(), "-1.500000000E-100") << "all seventeen characters";
    ExpectNoMessage();
}

enum class Fill { Text, Binary, Nothing };

struct BoardCase {
    const char* name;
    Fill fill;
    std::string text;
    const char* message;  // null: the number is pushed
    // The X expected after a successful paste; not looked at when message is set.
    long double x;
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class PasteFromTheBoard : public SystemClipboardTest,
                          public ::testing::WithParamInterface<BoardCase> {};

TEST_P(PasteFromTheBoard, TakesOnlyPlainTextOfThirtyOneBytes) {
    const BoardCase& c = GetParam();
    switch (c.fill) {
        case Fill::Text: Board()->setText(QString::fromUtf8(c.text)); break;
        case Fill::Binary: {
            auto* data = new QMimeData;
            data->setData("application/octet-stream", QByteArray::fromStdString(c.text));
            // The clipboard takes ownership of data, so it is not deleted here.
            Board()->setMimeData(data);
            break;
        }
        case Fill::Nothing: Board()->clear(); break;
    }
    SetStack(4, 4, 3, 2, 1);
    // Leaves a number half entered, to see what Paste does with it.
    Type("98");
    Paste();
    if (c.message == nullptr) {
        ExpectNoMessage();
        // One push: the old 4, 4, 3, 2 move up a level, the 1 in S is lost and the typed 98 does
        // not reach the stack.
        ExpectStack(c.x, 4, 4, 3, 2);
        EXPECT_EQ(calc->LastKey, ON);
    } else {
        ExpectMessage("Clipboard Error", c.message);
        // A refused paste leaves the stack, the typed digits and LastKey alone.
        ExpectStack(4, 4, 3, 2, 1);
        EXPECT_EQ(Display(), "98");
        EXPECT_EQ(calc->LastKey, OFF);
    }
}

constexpr const char* TooMuch = "Too much data in Clipboard.";
constexpr const char* NoText = "No data or incompatible data in clipboard.";

// Thirty-one bytes is the longest text accepted and thirty-two the first refused. The long
// expected value has no L suffix, so it is compared at the precision of a double. The binary case
// passes its length of 4, since the zero byte would otherwise end the string, and the last case
// shows that leading digits do not save a text with other characters in it.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteFromTheBoard,
    ::testing::Values(
        BoardCase{"a number", Fill::Text, "12.5", nullptr, 12.5L},
        BoardCase{"thirty-one bytes", Fill::Text, std::string(31, '1'), nullptr,
                  1111111111111111111111111111111.0},
        BoardCase{"thirty-two bytes", Fill::Text, std::string(32, '1'), TooMuch, 0},
        BoardCase{"no text", Fill::Nothing, "", NoText, 0},
        BoardCase{"binary data", Fill::Binary, std::string("\x01\x02\0\x35", 4), NoText, 0},
        BoardCase{"a non-ASCII digit", Fill::Text, "\xef\xbc\x97", NoText, 0},
        BoardCase{"a number before non-ASCII", Fill::Text, "12\xe2\x82\xac", NoText, 0}));

TEST_F(SystemClipboardTest, AClipboardHeldOpenChangesNothing) {
    PutOnBoard("5");
    Type("98");
    // The test itself holds the clipboard open, so the window's attempts to open it fail.
    ASSERT_TRUE(OpenClipboard(nullptr));
    Paste();
    ExpectMessage("Clipboard Error", "No data or incompatible data in clipboard.");
    // Copy is expected to fail without a message: one left unchecked would fail the test when the
    // session closes.
    Copy();
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(OnBoard(), "5");
    EXPECT_EQ(Display(), "98");
    EXPECT_EQ(calc->LastKey, OFF);
}

TEST_F(SystemClipboardTest, CopyThenPasteRestoresTheNumber) {
    Type("2.5\r");
    Copy();
    Type("7\r");
    // Pushes the copied 2.5 above the 7. The exact comparison works because 2.5 has an exact
    // binary form.
    Paste();
    EXPECT_EQ(stack.X, 2.5L);
    EXPECT_EQ(stack.Y, 7);
}

}  // namespace
