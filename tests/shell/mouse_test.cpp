// Mouse tracking of the picture keys: press, cancel by moving off, run on release.

#include <QScreen>
#include <QTest>

#include "core/terms/keys.h"
#include "tests/shell/picture_fixture.h"
#include "tests/support/wait_until.h"

namespace {

const QPoint Background(4, 420);  // the blue dialog, away from every key and control
// A point over a push button, which is a window of its own and takes the mouse events there before
// the dialog can.
const QPoint BackspaceButton(234, 290);

using MouseTest = PictureTest;

// The pictures are written as drawn records them: name, left and top, the size on the screen, then
// the size taken from the picture. "sqrdn 12,162 36x24 of 36x24" is thus drawn unscaled.
struct KeyCase {
    const char* key;
    QPoint inside;
    std::string pressed, released;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.key;
}

class PictureKey : public PictureTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // Distinct values everywhere, so that any operation that runs leaves a trace.
    void SetUp() override {
        // The base fixture must be set up first, as the values below go into the calculator it
        // provides.
        PictureTest::SetUp();
        SetStack(2, 3, 4, 5, 6);
        calc->sumcount = 7;
        calc->sumx = 8;
    }
    // ENTER would turn Y from 3 into 2 and roll down would turn X from 2 into 3; the sums would
    // give away a sigma key.
    void ExpectNothingRan() {
        EXPECT_EQ(stack.X, 2);
        EXPECT_EQ(stack.Y, 3);
        EXPECT_EQ(stack.Z, 4);
        EXPECT_EQ(stack.S, 6);
        EXPECT_EQ(calc->sumcount, 7);
        EXPECT_EQ(calc->sumx, 8);
    }
};

// NotActive reads the other way round from what one expects at first: 0 while a picture key is
// held, 1 when none is.
TEST_P(PictureKey, PressDrawsPressedAndReleaseRestores) {
    Press(GetParam().inside);
    EXPECT_EQ(drawn, std::vector<std::string>{GetParam().pressed});
    EXPECT_EQ(keypad->NotActive, 0);
    Release(GetParam().inside);
    EXPECT_EQ(drawn, (std::vector<std::string>{GetParam().pressed, GetParam().released}));
    EXPECT_EQ(keypad->NotActive, 1);
}

// The first move off ends the hold for this press. The key is drawn released at once, and the
// later release inside finds no key held, so drawn stays at two entries.
TEST_P(PictureKey, MovingOffCancelsForGood) {
    Press(GetParam().inside);
    MoveHeld(Background);
    EXPECT_EQ(drawn, (std::vector<std::string>{GetParam().pressed, GetParam().released}))
        << "restored at the first move off";
    MoveHeld(GetParam().inside);
    Release(GetParam().inside);
    EXPECT_EQ(drawn.size(), 2u) << "coming back neither presses nor runs the key";
    ExpectNothingRan();
}

// Here no move comes before the release, so the release itself finds the key still held. It does
// not work out which key that was but draws the five released pictures in a fixed order, which
// makes six entries with the pressed one.
TEST_P(PictureKey, ReleaseElsewhereRestoresEveryKey) {
    Press(GetParam().inside);
    Release(Background);
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         GetParam().pressed, "sqrup 12,162 36x24 of 36x24",
                         "entup 12,276 36x102 of 36x102", "rolldnup 222,246 36x24 of 36x24",
                         "sigpup 210,312 48x30 of 48x30", "sigmup 210,348 48x30 of 48x30"}));
    EXPECT_EQ(keypad->NotActive, 1);
    ExpectNothingRan();
}

// The points are the centres of the keys at the design size: ENTER spans 12 to 48 and 276 to 378,
// which gives 30,327.
INSTANTIATE_TEST_SUITE_P(All, PictureKey,
                         ::testing::Values(KeyCase{"square root",
                                                   {30, 174},
                                                   "sqrdn 12,162 36x24 of 36x24",
                                                   "sqrup 12,162 36x24 of 36x24"},
                                           KeyCase{"ENTER",
                                                   {30, 327},
                                                   "entdn 12,276 36x102 of 36x102",
                                                   "entup 12,276 36x102 of 36x102"},
                                           KeyCase{"roll down",
                                                   {240, 258},
                                                   "rolldndn 222,246 36x24 of 36x24",
                                                   "rolldnup 222,246 36x24 of 36x24"},
                                           KeyCase{"sigma plus",
                                                   {234, 327},
                                                   "sigpdn 210,312 48x30 of 48x30",
                                                   "sigpup 210,312 48x30 of 48x30"},
                                           KeyCase{"sigma minus",
                                                   {234, 363},
                                                   "sigmdn 210,348 48x30 of 48x30",
                                                   "sigmup 210,348 48x30 of 48x30"}));

// The stack values tell one run from two: after one ENTER Z is 2, a second would make it 1.
TEST_F(MouseTest, ClickOnEnterRunsEnterOnce) {
    SetStack(1, 2, 3, 4, 5);
    Press(QPoint(30, 327));
    EXPECT_EQ(stack.Y, 2) << "nothing runs on the press";
    Release(QPoint(30, 327));
    EXPECT_EQ(stack.Y, 1);
    EXPECT_EQ(stack.Z, 2);
    EXPECT_EQ(stack.T, 3);
    EXPECT_EQ(Display(), "1.0000");
}

// Rolled once, X is 2 and S is 1; rolled twice, they would be 3 and 2.
TEST_F(MouseTest, ClickOnRollDownRollsOnce) {
    SetStack(1, 2, 3, 4, 5);
    Press(QPoint(240, 258));
    Release(QPoint(240, 258));
    EXPECT_EQ(stack.X, 2);
    EXPECT_EQ(stack.S, 1);
}

// An empty pressed string means that the point lies outside the picture keys; the test then
// expects no drawing and NotActive still at 1.
struct EdgeCase {
    int width, height;  // of the client area
    QPoint at;
    std::string pressed;  // the picture the press draws, if any
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.at.x() << "," << c.at.y() << " at " << c.width << " x " << c.height;
}

class KeyEdge : public PictureTest, public ::testing::WithParamInterface<EdgeCase> {};

// Left and top lines belong to a key, right and bottom lines don't. ENTER spans 12 to 48 across,
// so x = 47 presses it and x = 48 does not.
TEST_P(KeyEdge, RightAndBottomLinesAreOutside) {
    SetClientSize(GetParam().width, GetParam().height);
    Press(GetParam().at);
    EXPECT_EQ(keypad->NotActive, GetParam().pressed.empty() ? 1 : 0);
    EXPECT_EQ(drawn, GetParam().pressed.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{GetParam().pressed});
}

const std::string EnterPressed = "entdn 12,276 36x102 of 36x102";
// At 337 x 532 the key covers 14 to 57 and 202 to 231, so 57,231 is its last pixel.
const std::string LargeSquareRootPressed = "sqrdn 14,202 44x30 of 36x24";

INSTANTIATE_TEST_SUITE_P(
    Points, KeyEdge,
    ::testing::Values(EdgeCase{270, 426, {12, 276}, EnterPressed},
                      EdgeCase{270, 426, {47, 377}, EnterPressed},
                      EdgeCase{270, 426, {48, 300}, ""}, EdgeCase{270, 426, {30, 378}, ""},
                      EdgeCase{270, 426, {11, 300}, ""}, EdgeCase{270, 426, {30, 275}, ""},
                      EdgeCase{270, 426, Background, ""}, EdgeCase{270, 426, BackspaceButton, ""},
                      // 44 wide, from a width scaled on its own
                      EdgeCase{337, 532, {57, 231}, LargeSquareRootPressed},
                      EdgeCase{337, 532, {58, 230}, ""}, EdgeCase{337, 532, {30, 232}, ""}));

// The button under the pointer takes the release, so the dialog still counts ENTER as held. The
// next move without a button down shows that the release was missed: the key is drawn released and
// given up without running, so Y keeps its 2.
TEST_F(MouseTest, ReleaseOverAButtonIsNotHeardAndTheKeyStaysHeld) {
    SetStack(1, 2, 3, 4, 5);
    Press(QPoint(30, 327));
    MoveHeld(BackspaceButton);
    Release(BackspaceButton);
    EXPECT_EQ(keypad->NotActive, 0);
    EXPECT_EQ(drawn.size(), 1u);
    MoveFree(Background);
    EXPECT_EQ(keypad->NotActive, 1);
    EXPECT_EQ(drawn.back(), "entup 12,276 36x102 of 36x102");
    EXPECT_EQ(stack.Y, 2) << "ENTER did not run";
}

TEST_F(MouseTest, PaintWhileHeldDrawsTheKeyReleasedAndKeepsItHeld) {
    SetStack(1, 2, 3, 4, 5);
    Press(QPoint(30, 327));
    drawn.clear();
    Paint();
    // A paint draws the two strips, the square root key and then ENTER, which puts ENTER at index
    // 3.
    EXPECT_EQ(drawn.at(3), "entup 12,276 36x102 of 36x102");
    // Painting changes the look and not the state. If it also ended the hold, the release below
    // would run nothing.
    EXPECT_EQ(keypad->NotActive, 0);
    Release(QPoint(30, 327));
    EXPECT_EQ(stack.Z, 2) << "the release still runs ENTER";
}

TEST_F(MouseTest, PressedAndReleasedPicturesReachTheScreen) {
    keypad->Show();
    QWidget* top = keypad->Window()->top;
    ASSERT_TRUE(WaitUntilExposed(top));
    // The first paint draws seven pictures. Pressing before it is done would let it draw ENTER
    // released over the pressed picture.
    ASSERT_TRUE(WaitUntil([this] { return drawn.size() >= 7; }, 5000)) << "first paint";
    // Just inside ENTER's frame: dark grey when pressed, white when released.
    const QPoint edge = Client()->mapTo(top, QPoint(13, 277));
    // Read from the screen and not from the canvas, so the test fails if a picture is drawn but
    // never shown. The screen follows later than the drawing, which is why the checks below poll.
    auto onScreen = [&] {
        return top->screen()->grabWindow(top->winId()).toImage().pixelColor(edge);
    };
    const QColor pressed(128, 128, 128), released(255, 255, 255);
    Press(QPoint(30, 327));
    EXPECT_TRUE(WaitUntil([&] { return onScreen() == pressed; }, 1000));
    Release(QPoint(30, 327));
    EXPECT_TRUE(WaitUntil([&] { return onScreen() == released; }, 1000));
}

// The mouse way to ENTER does not pass through the steps that clear SHIFT after a key code, so the
// indicator must still be on after the click.
TEST_F(MouseTest, MouseEnterLeavesShiftPending) {
    Press({KeyCode::Shift});
    Press(QPoint(30, 327));
    Release(QPoint(30, 327));
    EXPECT_EQ(calc->shf, 1);
    EXPECT_EQ(Indicator(Indicator::Shift), "SHIFT");
}

// Runs once the square root key squares under SHIFT.
TEST_F(MouseTest, MouseSquareRootUnderShiftSquaresAndClearsShift) {
    Type("3\r");
    Press({KeyCode::Shift});
    Press(QPoint(30, 174));
    Release(QPoint(30, 174));
    EXPECT_EQ(stack.X, 9);
    EXPECT_EQ(Display(), "9.0000");
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
}

}  // namespace

// One Undo must take back the whole click. Closing the open 4 and pushing the stack are both
// effects of ENTER; were they recorded as two actions, the display would not be back at the
// unfinished "4" with 9 in Y after a single step.
TEST_F(MouseTest, AClickOnAPictureKeyIsOneActionUndoneAndRedone) {
    Type("9\r4");
    Press(QPoint(30, 327));
    Release(QPoint(30, 327));
    ASSERT_EQ(Display(), "4.0000");
    ASSERT_TRUE(keypad->history.Undo());
    EXPECT_EQ(Display(), "4") << "the number typed is open again";
    EXPECT_EQ(stack.Y, 9) << "the stack as before the click";
    EXPECT_EQ(stack.Z, 0);
    ASSERT_TRUE(keypad->history.Redo());
    EXPECT_EQ(Display(), "4.0000");
    // Redo also puts the action back on the tape, where it is the last entry.
    EXPECT_EQ(keypad->history.tape().Actions().back().text, "ENTER");
}
