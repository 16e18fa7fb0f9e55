// What reaches the screen, and when: a typed key's pressed look is presented and held, keys
// typed faster than the hold are taken in their order as a macro would take them, and a
// macro shows its numbers going by while the keypad waits for it to end.

#include "platform/pressed_look.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <fstream>

#include "core/terms/keys.h"
#include "platform/controls.h"
#include "platform/input_router.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// A hold long enough for what a test does inside it; the test frame is much shorter.
constexpr int TestHold = 5;

// A key as the keyboard gives it.
struct TypedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

const TypedKey Enter{Qt::Key_Return, {}, "\r"};

// The digit must lie in '0' to '9', since it indexes the table unchecked: '7' gives Qt::Key_0 + 7
// and texts[7]. The table is static because TypedKey keeps just the pointer.
TypedKey Digit(char digit) {
    static const char* const texts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return {static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), {}, texts[digit - '0']};
}

TypedKey NumericPad(Qt::Key key, const char* text) {
    return {key, Qt::KeypadModifier, text};
}

class PressedLookTest : public KeypadTest {
  protected:
    // The hold is set through a free function, not on the fixture, so it is put back to 0 here and
    // does not carry over into the next test.
    void TearDown() override {
        SetPressedLookHold(0);
        KeypadTest::TearDown();
    }

    // What the last frame put on the screen there (top-level coordinates).
    QImage OnScreen(const QRect& area) {
        // This reads pixels back from the screen, so it shows a new look only after a frame with
        // it was presented. Both grabs are converted to one format so that the images can be
        // compared directly.
        return Top()
            ->screen()
            ->grabWindow(Top()->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // What the window draws there now.
    QImage Drawn(const QRect& area) {
        // QWidget::grab renders the widget afresh, so this gives the current state even when no
        // frame has reached the screen yet. Comparing it with OnScreen tells whether the
        // presentation has caught up.
        return Top()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRect InTop(const QRect& clientArea) {
        return clientArea.translated(Client()->mapTo(Top(), QPoint()));
    }

    // Queues the keys at once, as the window system does for a typist faster than the keypad.
    void PostKeys(const std::vector<TypedKey>& keys) {
        for (const TypedKey& k : keys) {
            const QString text = QString::fromLatin1(k.text);
            // postEvent takes ownership of the event and returns without delivering it. All
            // presses and releases are therefore queued, in typing order, before the keypad
            // handles the first one.
            QCoreApplication::postEvent(Client(),
                                        new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, text));
            QCoreApplication::postEvent(
                Client(), new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers, text));
        }
    }

    std::string WriteMacro(const std::string& text) {
        const std::string path = folder.filePath("keys.abk").toStdString();
        // Binary mode keeps "\r" and "\n" as the test wrote them. The temporary stream closes at
        // the end of this statement, so the file is complete before its path is used.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Deletes the macro file along with the directory when the fixture is destroyed. Each
    // WriteMacro in a test overwrites the same file.
    QTemporaryDir folder;
};

struct AloneCase {
    const char* name;
    TypedKey key;
    int button;        // the push button that shows the press, or 0
    QRect pictureKey;  // else the picture key's rectangle on the client area
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const AloneCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedAlone : public PressedLookTest, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(TypedAlone, ShowsItsPressedLookOnTheScreenAndEndsReleased) {
    const AloneCase& c = GetParam();
    const QRect area = c.button != 0 ? Button(c.button)->geometry() : c.pictureKey;
    const QRect at = InTop(area);
    std::vector<bool> holds;
    QImage pressedDrawn, pressedShown;
    // Both images must be taken inside the watcher, while the look is held; after WaitForKeyInHand
    // the key is drawn released again.
    SetPressedLookWatcher([&](bool onScreen) {
        holds.push_back(onScreen);
        pressedDrawn = Drawn(at);
        pressedShown = OnScreen(at);
    });
    SetPressedLookHold(TestHold);
    KeyClick(Client(), c.key.key, c.key.modifiers, c.key.text);
    WaitForKeyInHand();
    ASSERT_EQ(holds, std::vector<bool>{true}) << "one hold, with its look on the screen";
    EXPECT_EQ(pressedShown, pressedDrawn) << "the screen showed the look while it was held";
    const QImage released = Drawn(at);
    EXPECT_NE(released, pressedDrawn) << "the key is drawn pressed during its hold only";
    // The screen may lag behind the widget by some frames, so the released look is polled for up
    // to a second instead of being compared once.
    EXPECT_TRUE(WaitUntil([&] { return OnScreen(at) == released; }, 1000))
        << "the released look is what stays";
}

// Rows with a button id take their area from that button's geometry. Rows with 0 carry a client
// rectangle instead, which has to agree with where the keypad lays out that picture key.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedAlone,
    ::testing::Values(AloneCase{"digit 5", Digit('5'), KeyCode::Five, {}},
                      AloneCase{
                          "numeric-pad plus", NumericPad(Qt::Key_Plus, "+"), KeyCode::Add, {}},
                      AloneCase{"H", {Qt::Key_H, {}, "h"}, KeyCode::ToHours, {}},
                      AloneCase{"Enter", Enter, 0, QRect(12, 276, 36, 102)},
                      AloneCase{"Down", {Qt::Key_Down, {}, ""}, 0, QRect(222, 246, 36, 24)},
                      AloneCase{"Insert", {Qt::Key_Insert, {}, ""}, 0, QRect(12, 162, 36, 24)},
                      AloneCase{"F12", {Qt::Key_F12, {}, ""}, 0, QRect(210, 312, 48, 30)},
                      AloneCase{"F11", {Qt::Key_F11, {}, ""}, 0, QRect(210, 348, 48, 30)}));

struct SameKeysCase {
    const char* name;
    std::vector<TypedKey> typed;  // ending with the two ENTERs a macro's last line adds
    std::string macro;
    const char* display;
};

void PrintTo(const SameKeysCase& c, std::ostream* os) {
    *os << c.name;
}

struct Outcome {
    std::string display;
    long double x, y, z, t, s;
    // The defaulted comparison covers the display text and all five stack values exactly, with no
    // tolerance: typed keys and macro must end in identical numbers.
    bool operator==(const Outcome&) const = default;
};

// Values are narrowed to double for printing, so two outcomes that compare unequal can still look
// the same in a failure message.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "\"" << o.display << "\" " << static_cast<double>(o.x) << " " << static_cast<double>(o.y)
        << " " << static_cast<double>(o.z) << " " << static_cast<double>(o.t) << " "
        << static_cast<double>(o.s);
}

// Reads the global stack, not one belonging to a window, so a result has to be captured before
// another calculation changes it.
Outcome Now(const std::string& display) {
    return {display, stack.X, stack.Y, stack.Z, stack.T, stack.S};
}

// 1 ENTER, then 1 + ENTER 99 times, and the ENTER of the file's end.
std::vector<TypedKey> SumOfOnes() {
    // This makes 2 + 99 * 3 + 1 = 300 keys and as many expected holds. The sum starts at 1 and
    // grows by 1 in each of the 99 rounds, ending at 100.
    std::vector<TypedKey> keys = {Digit('1'), Enter};
    for (int i = 0; i < 99; ++i)
        keys.insert(keys.end(), {Digit('1'), NumericPad(Qt::Key_Plus, "+"), Enter});
    keys.push_back(Enter);
    return keys;
}

std::string SumOfOnesMacro() {
    std::string lines = "1\n";
    for (int i = 0; i < 99; ++i) lines += "1+\n";
    return lines;
}

class TypedFast : public PressedLookTest, public ::testing::WithParamInterface<SameKeysCase> {};

TEST_P(TypedFast, KeysWaitingForTheHoldDoWhatTheSameMacroDoes) {
    const SameKeysCase& c = GetParam();
    std::vector<bool> holds;
    SetPressedLookWatcher([&](bool onScreen) { holds.push_back(onScreen); });
    SetPressedLookHold(TestHold);
    PostKeys(c.typed);
    // Holds are counted first because the last key's hold may still be running at that moment;
    // WaitForKeyInHand then sees it out before the result is read.
    ASSERT_TRUE(WaitUntil([&] { return holds.size() == c.typed.size(); }, 10000))
        << holds.size() << " of " << c.typed.size() << " keys held";
    WaitForKeyInHand();
    // For three keys the expected list is false, false, true: the watcher gets true just for the
    // key that has none waiting behind it.
    std::vector<bool> expected(c.typed.size(), false);
    expected.back() = true;
    EXPECT_EQ(holds, expected) << "each hold ended at once while keys waited; the last one lasted";
    // Taken before the second calculator runs, since both work on the same global stack.
    const Outcome typed = Now(Display());
    EXPECT_EQ(typed.display, c.display);

    // A second window gives the macro a display of its own, while the typed result is already
    // saved for comparison.
    TAbacordWindow other;
    ASSERT_TRUE(other.Create());
    FileName = WriteMacro(c.macro);
    other.calc.Loaded = 1;
    other.calc.Process(KeyCode::Run);
    char shown[32];
    GetDlgItemText(other.HWindow, ID_DISPLAY, shown, sizeof shown);
    EXPECT_EQ(typed, Now(shown));
}

// The mixed case runs 12.5 * 3 = 37.5, - 7 = 30.5, / 2 = 15.25, then + -9 = 6.25. After the roll
// down, 4 squared gives 16. In the macro text ' stands for the change of sign, ( for the roll down
// and \f\q for the shifted Insert key.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedFast,
    ::testing::Values(SameKeysCase{"sum of a hundred ones", SumOfOnes(), SumOfOnesMacro(),
                                   "100.0000"},
                      // Digits, the point, ENTER, the four operators, chs (Right), roll down
                      // (Down), Shift and x squared (Insert under SHIFT).
                      SameKeysCase{"mix of buttons and pictures",
                                   {Digit('1'),
                                    Digit('2'),
                                    NumericPad(Qt::Key_Period, "."),
                                    Digit('5'),
                                    Enter,
                                    Digit('3'),
                                    NumericPad(Qt::Key_Asterisk, "*"),
                                    Digit('7'),
                                    NumericPad(Qt::Key_Minus, "-"),
                                    Enter,
                                    Digit('2'),
                                    NumericPad(Qt::Key_Slash, "/"),
                                    Digit('9'),
                                    {Qt::Key_Right, {}, ""},
                                    NumericPad(Qt::Key_Plus, "+"),
                                    {Qt::Key_Down, {}, ""},
                                    Digit('4'),
                                    {Qt::Key_Shift, Qt::ShiftModifier, ""},
                                    {Qt::Key_Insert, {}, ""},
                                    Enter,
                                    Enter},
                                   "12.5\r3*7-\r2/9'+(4\\f\\q\n",
                                   "16.0000"}));

TEST_F(PressedLookTest, AClickDuringAHoldWaitsForTheHeldKey) {
    Type("3\r");
    SetPressedLookWatcher([this](bool) {
        // The zero timer defers the click until the watcher has returned and events are processed
        // again, which puts it inside the hold of the 4. Clicking directly here would run it
        // within the watcher call.
        QTimer::singleShot(0, Button(KeyCode::Subtract), [this] {
            QTest::mouseClick(Button(KeyCode::Subtract), Qt::LeftButton);
        });
    });
    SetPressedLookHold(TestHold);
    KeyClick(Client(), Qt::Key_4, {}, "4");
    WaitForKeyInHand();
    SetPressedLookWatcher(nullptr);
    EXPECT_EQ(Display(), "-1.0000") << "3 ENTER 4 -, not 3 ENTER - 4";
    EXPECT_EQ(stack.X, -1);
}

TEST_F(PressedLookTest, TypedPictureKeyIsHeldButAMacrosIsNot) {
    std::vector<bool> holds;
    SetPressedLookWatcher([&](bool onScreen) { holds.push_back(onScreen); });
    SetPressedLookHold(TestHold);
    // Digits entered through Type add no entry to holds, which is why the final list has one entry
    // for Insert and one for the macro's picture key.
    Type("16");
    KeyClick(Client(), Qt::Key_Insert);
    WaitForKeyInHand();
    EXPECT_EQ(stack.X, 4);
    FileName = WriteMacro("9\\q\n");
    calc->Loaded = 1;
    Press({KeyCode::Run});
    EXPECT_EQ(holds, std::vector<bool>({true, false})) << "the Insert key, then the macro's";
    EXPECT_EQ(stack.X, 3);
}

// The look is held as data, by a timer: the key's handler has returned long before its hold
// ends, and no event loop runs inside it, also not while a macro's picture key flashes.
TEST_F(PressedLookTest, NoEventLoopRunsInsideAHeldKey) {
    std::vector<int> loopLevels;
    // loopLevel counts the event loops nested on this thread, so a key handler that ran its own
    // loop would record a level above the one taken outside.
    SetPressedLookWatcher(
        [&](bool) { loopLevels.push_back(QThread::currentThread()->loopLevel()); });
    SetPressedLookHold(TestHold);
    const int outside = QThread::currentThread()->loopLevel();
    KeyClick(Client(), Qt::Key_5, {}, "5");
    EXPECT_TRUE(KeyInHand()) << "the key waits for its hold";
    EXPECT_EQ(Display(), "0") << "and has not acted yet";
    WaitForKeyInHand();
    EXPECT_EQ(Display(), "5");
    FileName = WriteMacro("\\C16\\q\n");
    calc->Loaded = 1;
    QTest::mouseClick(Button(KeyCode::Run), Qt::LeftButton);
    WaitForKeyInHand();
    EXPECT_EQ(stack.X, 4);
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(loopLevels.empty());
    for (int level : loopLevels) EXPECT_EQ(level, outside);
}

// Records the texts the number display is painted with while a flag is up.
class DisplayPaints : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (recording && event->type() == QEvent::Paint) {
            // The cast is unchecked, so this filter may be installed on a QLabel only. Filters run
            // before the widget's own handler, so the text read is the one about to be painted.
            texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
        }
        // Returning false passes the event on, so the label still paints itself.
        return false;
    }
    bool recording = false;
    std::vector<std::string> texts;
};

TEST_F(PressedLookTest, ALongMacroShowsItsNumbersAndTakesNoKeyUntilItEnds) {
    const int lines = 40000;  // some milliseconds: many of the tests' frames
    std::string text;
    for (int i = 0; i < lines; ++i) text += "1+\n";
    FileName = WriteMacro(text);
    calc->Loaded = 1;
    DisplayPaints paints;
    QWidget* display = ControlOf(Top(), ID_DISPLAY);
    display->installEventFilter(&paints);
    // A key that reaches the keypad during the run, not before it.
    QCoreApplication::postEvent(Client(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
    paints.recording = true;
    QTest::mouseClick(Button(KeyCode::Run), Qt::LeftButton);
    WaitForKeyInHand();
    paints.recording = false;
    display->removeEventFilter(&paints);

    const std::string total = "40000.0000";
    // Counts paints that show neither the starting zero, the final total nor the waiting key's
    // digit. One such paint is enough to prove that a partial sum was visible during the run.
    int between = 0;
    for (const std::string& shown : paints.texts) {
        if (shown != total && shown != "0.0000" && shown != "7") ++between;
    }
    EXPECT_GT(between, 0) << "painted " << paints.texts.size() << " times, never on the way";
    EXPECT_EQ(std::count(paints.texts.begin(), paints.texts.end(), "7"), 0)
        << "the key waited for the run";
    // The 7 is still being entered at this point: it is in the display, but X keeps the macro's
    // total of 40000.
    EXPECT_EQ(stack.X, lines) << "every line ran";
    EXPECT_EQ(Display(), "7") << "the key that waited came after the run";
}

TEST_F(PressedLookTest, ADialogOfAMacroSeesTheDisplayAsItsKeysLeftIt) {
    std::string shownWithTheDialog;
    // The callback runs while the macro is stopped at its dialog, and reads the label's text
    // directly. Rejecting the dialog lets the run go on; "25" without decimals shows that the
    // number was still being entered.
    modals->Answer([&](QDialog* dialog) {
        shownWithTheDialog =
            qobject_cast<QLabel*>(ControlOf(Top(), ID_DISPLAY))->text().toStdString();
        dialog->reject();
    });
    FileName = WriteMacro("25S\n");
    calc->Loaded = 1;
    Press({KeyCode::Run});
    EXPECT_EQ(shownWithTheDialog, "25");
}

}  // namespace
