// The operand stack, ENTER, roll down, x<>y, Clx, Clear and the error state.

#include <cstring>

#include "core/terms/keys.h"
#include "tests/support/core_fixture.h"

namespace {

using StackTest = CoreTest;

// LastKey ON marks the 0.0000 on show as a finished number, so the first digit typed replaces it
// instead of extending it.
TEST_F(StackTest, StartsEmptyInDegreesFixedFour) {
    ExpectStack(0, 0, 0, 0, 0);
    for (double r : Reg) EXPECT_EQ(r, 0);
    EXPECT_EQ(FIX, 4);
    EXPECT_EQ(Mode, DEG);
    EXPECT_EQ(DisplayMode, ISFIXED);
    EXPECT_EQ(FileName, "No file loaded.");
    EXPECT_EQ(calc->LastKey, ON);
    EXPECT_STREQ(calc->Number, "0.0000");
}

// A calculator made after another in the same process starts as fresh as the first: nobody
// has to reset its globals before making it.
TEST_F(StackTest, ANewCalculatorStartsFresh) {
    // The register number is queued before Store asks for it. X is 6 by then, so Reg[3] stays
    // nonzero unless the new calculator clears it.
    Type("5\r6\r");
    AnswerRegister(3);
    Press({KeyCode::Store});
    Preferences sci;
    sci.mode = RAD;
    sci.displayMode = SCIENTIFIC;
    sci.digits = 2;
    std::strcpy(sci.modeString, "Radians");
    std::strcpy(sci.dispString, "Sci");
    calc->ApplyPreferences(sci);
    StringToShow = "a path";
    Restart();
    ExpectStack(0, 0, 0, 0, 0);
    for (double r : Reg) EXPECT_EQ(r, 0);
    EXPECT_EQ(Mode, DEG);
    EXPECT_EQ(DisplayMode, ISFIXED);
    EXPECT_EQ(FIX, 4);
    EXPECT_STREQ(ModeString, "");
    EXPECT_EQ(StringToShow, "");
    EXPECT_EQ(Display(), "0.0000");
}

// A lift copies Y into Z and loses the old S; a drop moves T and S down one level but leaves S in
// place, so the 5 appears twice. Neither touches X or Y.
TEST_F(StackTest, UpAndDownMoveTheLevels) {
    SetStack(2, 2, 3, 4, 5);
    calc->stackUp();
    ExpectStack(2, 2, 2, 3, 4);
    SetStack(2, 2, 3, 4, 5);
    calc->stackDown();
    ExpectStack(2, 2, 4, 5, 5);
}

TEST_F(StackTest, RollRotatesAllFiveLevels) {
    SetStack(1, 2, 3, 4, 5);
    Press({KeyCode::RollDown});
    ExpectStack(2, 3, 4, 5, 1);
    EXPECT_EQ(Display(), "2.0000");
    for (int i = 0; i < 4; ++i) Press({KeyCode::RollDown});
    ExpectStack(1, 2, 3, 4, 5);
}

// The key ( is roll down. The typed 7 first replaces the 1 in X, then goes round to S; a lift
// would have kept the 1.
TEST_F(StackTest, RollTakesATypedNumberWithoutLift) {
    SetStack(1, 2, 3, 4, 5);
    Type("7(");
    ExpectStack(2, 3, 4, 5, 7);
}

TEST_F(StackTest, EnterDuplicatesX) {
    SetStack(6, 6, 1, 0, 0);
    Press({KeyCode::Enter});
    ExpectStack(6, 6, 6, 1, 0);
    Press({KeyCode::Enter});
    ExpectStack(6, 6, 6, 6, 1);
}

// ENTER puts 5 in X and Y and lifts the old 10 to Z; + then adds Z and X and writes the 15 to Y as
// well.
TEST_F(StackTest, EnteredNumberIsAddedToTheOldX) {
    SetStack(10, 10, 3, 0, 0);
    Type("5\r+");
    EXPECT_EQ(stack.X, 15);
    EXPECT_EQ(stack.Y, 15);
}

// Y holds a copy of X here and the other operand sits in Z, so the swap is with Z and Y follows
// the new X.
TEST_F(StackTest, ExchangeSwapsXAndZ) {
    SetStack(1, 1, 2, 0, 0);
    Press({KeyCode::Exchange});
    EXPECT_EQ(stack.X, 2);
    EXPECT_EQ(stack.Y, 2);
    EXPECT_EQ(stack.Z, 1);
    EXPECT_EQ(calc->IsOperator, 1);
}

TEST_F(StackTest, ClearResetsOnlyTheStatistics) {
    SetStack(1, 2, 3, 4, 5);
    Reg[3] = 7;
    calc->sumx = 4;
    calc->sumcount = 2;
    calc->meanx = 2;
    Press({KeyCode::Clear});
    ExpectStack(1, 2, 3, 4, 5);
    EXPECT_EQ(Reg[3], 7);
    EXPECT_EQ(calc->sumx, 0);
    EXPECT_EQ(calc->sumcount, 0);
    EXPECT_EQ(calc->meanx, 0);
    EXPECT_EQ(Display(), "1.0000");
}

// The 9 left in Y takes no part in the sum: + reads Z and X, so the result is 4 + 0 and not 9.
TEST_F(StackTest, ClxZeroesXOnly) {
    SetStack(9, 9, 4, 0, 0);
    Press({KeyCode::Clx});
    EXPECT_EQ(stack.X, 0);
    EXPECT_EQ(stack.Y, 9);
    Press({'+'});
    EXPECT_EQ(stack.X, 4) << "Z + 0";
}

TEST_F(StackTest, BackspaceAfterErrorEditsOnlyTheText) {
    Type("6\r0/");
    EXPECT_EQ(Display(), "Error");
    Press({KeyCode::Backspace});
    EXPECT_EQ(Display(), "Erro");
    EXPECT_EQ(stack.X, 0);
}

}  // namespace
