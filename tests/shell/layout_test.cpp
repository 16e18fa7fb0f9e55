// The rectangles of the picture keys, scaled from the design space to the client size.

#include <array>
#include <ostream>

#include "platform/controls.h"
#include "platform/window_objects.h"
#include "tests/support/calculator_fixture.h"

namespace {

using Rect = std::array<int, 4>;  // left, top, right, bottom

// An array can be compared with == and printed by the test framework, which a plain RECT can't.
Rect Of(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

struct LayoutCase {
    int width, height;
    Rect sqr, ent, roll, sig, sigm;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class KeyLayout : public CalculatorTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(KeyLayout, ScalesEachKeyFromTheClientSize) {
    const LayoutCase& c = GetParam();
    // The size must be set first: SetupWindow works out the rectangles from the client size it
    // finds.
    keypad->Window()->client->setFixedSize(c.width, c.height);
    keypad->SetupWindow();
    EXPECT_EQ(Of(keypad->SqrR), c.sqr);
    EXPECT_EQ(Of(keypad->EntR), c.ent);
    EXPECT_EQ(Of(keypad->RollR), c.roll);
    EXPECT_EQ(Of(keypad->SigR), c.sig);
    EXPECT_EQ(Of(keypad->SigmR), c.sigm);
}

constexpr Rect SqrDesign{12, 162, 48, 186}, EntDesign{12, 276, 48, 378},
    RollDesign{222, 246, 258, 270}, SigDesign{210, 312, 258, 342}, SigmDesign{210, 348, 258, 378};

// Left and width are scaled separately by width / 270, top and height by height / 425, each
// rounded down. At 337 x 532 the square root key starts at 12 * 337 / 270 = 14 and is 36 * 337 /
// 270 = 44 wide, so it ends at 58; scaling its right edge of 48 directly would give 59. At a
// height of 426 the rounding swallows the extra pixel, hence the same rectangles as at 425.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, KeyLayout,
    ::testing::Values(LayoutCase{270, 425, SqrDesign, EntDesign, RollDesign, SigDesign, SigmDesign},
                      LayoutCase{270, 426, SqrDesign, EntDesign, RollDesign, SigDesign, SigmDesign},
                      LayoutCase{337,
                                 532,
                                 {14, 202, 58, 232},
                                 {14, 345, 58, 472},
                                 {277, 307, 321, 337},
                                 {262, 390, 321, 427},
                                 {262, 435, 321, 472}}));

// The window must have its rectangles ready from Create alone, with no separate call to
// SetupWindow.
TEST(KeypadWindow, IsBuiltWithTheDesignClientSize) {
    TAbacordWindow keypad;
    ASSERT_TRUE(keypad.Create());
    EXPECT_EQ(Of(keypad.EntR), EntDesign);
    RECT client;
    GetClientRect(keypad.HWindow, &client);
    EXPECT_EQ(client.right, 270);
    EXPECT_EQ(client.bottom, 426);
}

}  // namespace
