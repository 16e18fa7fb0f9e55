// The scientific function keys: what each key leaves on the stack and in the entry, around
// its messages and limits (the session tables are in function_sessions_test.cpp).

#include <cmath>
#include <limits>
#include <optional>

#include "tests/support/core_fixture.h"

namespace {

// Keys are pressed and the stack registers and flags are then inspected one by one, which the
// session tables do not do. The main question is what a refused or failed key leaves behind:
// whether the typed number was lifted onto the stack, whether typing can continue, and whether
// SHIFT and HYP have ended.
class FunctionsTest : public CoreTest {};

TEST_F(FunctionsTest, RangeMessageKeepsTheTypedNumberOpen) {
    SetStack(9, 9, 8, 0, 0);
    PressWords("2 SHIFT sin");
    ExpectMessage("Trig Error", "Value must be between -1 and 1");
    EXPECT_EQ(Display(), "2");
    // OFF keeps the entry open, which is why the 5 pressed next extends the 2 to 25.
    EXPECT_EQ(calc->LastKey, OFF);
    EXPECT_EQ(stack.X, 2);
    EXPECT_EQ(stack.Y, 2) << "the typed number was pushed";
    PressWords("5");
    EXPECT_EQ(Display(), "25");
    PressWords("ENTER");
    EXPECT_EQ(stack.X, 25);
    EXPECT_EQ(stack.Z, 2) << "converted and pushed again";
}

TEST_F(FunctionsTest, HypMessageEndsHyp) {
    PressWords("HYP");
    EXPECT_EQ(Indicator(Indicator::Hyperbolic), "HYP");
    PressWords("SHIFT cos");
    ExpectMessage("Trig Error", "Inverse not supported for hyperbolic functions.");
    EXPECT_EQ(Indicator(Indicator::Hyperbolic), " ");
    EXPECT_EQ(calc->hyp, 0) << "the flag agrees with its label";
}

TEST_F(FunctionsTest, HypLastsUntilATrigonometricKey) {
    Mode = RAD;
    // No trigonometric key is among these, so HYP has to survive them all, including the shifted
    // one.
    PressWords("HYP 2 ENTER 3 * 2 SHIFT log 1 1/x 5 x! 4 sqrt");
    EXPECT_EQ(calc->hyp, 1);
    EXPECT_EQ(Indicator(Indicator::Hyperbolic), "HYP");
    PressWords("1 sin");
    EXPECT_EQ(static_cast<double>(stack.X), std::sinh(1.0));
    EXPECT_EQ(calc->hyp, 0);
    EXPECT_EQ(Indicator(Indicator::Hyperbolic), " ");
    // The same keys again now give the ordinary sine, since HYP served for one function only.
    PressWords("1 sin");
    EXPECT_EQ(static_cast<double>(stack.X), std::sin(1.0));
}

TEST_F(FunctionsTest, LogarithmMessageTakesTheNumberWithoutLift) {
    SetStack(7, 7, 6, 0, 0);
    PressWords("0 log");
    ExpectMessage("Base 10 Logarithm Error", "Number must be greater than 0.");
    EXPECT_EQ(stack.X, 0);
    // Unlike the trigonometric message above, this one overwrites X and leaves Y and Z where they
    // were.
    EXPECT_EQ(stack.Y, 7);
    EXPECT_EQ(stack.Z, 6);
    EXPECT_EQ(calc->LastKey, ON);
    PressWords("5");
    EXPECT_EQ(Display(), "5") << "a fresh number begins";
}

TEST_F(FunctionsTest, SquareRootMessageTakesTheNumberWithoutLift) {
    SetStack(7, 7, 6, 0, 0);
    PressWords("4 CHS sqrt");
    ExpectMessage("ERROR", "Square root of negative number not allowed.");
    EXPECT_EQ(stack.X, -4);
    // This one lift was made by CHS when it closed the 4; the square root key adds no second one.
    EXPECT_EQ(stack.Z, 7);
    EXPECT_EQ(calc->LastKey, ON);
}

TEST_F(FunctionsTest, PercentConsumesTheFirstNumber) {
    SetStack(1, 1, 2, 3, 4);
    PressWords("200 ENTER 15 %");
    EXPECT_EQ(Display(), "30.0000");
    EXPECT_EQ(stack.Y, stack.X);
    EXPECT_EQ(stack.Z, 1);
    EXPECT_EQ(stack.T, 2);
    // ENTER leaves 200, 200, 1, 2, 3. Taking in the 15 lifts that to 15, 15, 200, 1, 2, and the 3
    // is lost. Using up the 200 then moves 1 and 2 up, and S keeps its 2.
    EXPECT_EQ(stack.S, 2);
    EXPECT_EQ(calc->IsOperator, 0);
}

TEST_F(FunctionsTest, PowerBeyondTheLimitKeepsTheBase) {
    PressWords("10 ENTER 100 SHIFT %");
    EXPECT_EQ(stack.X, 0);
    EXPECT_EQ(stack.Y, 100);
    // The exponent has been lifted but the base is not used up, so 10 can still be found in Z.
    EXPECT_EQ(stack.Z, 10);
    EXPECT_EQ(calc->shf, 0);
}

TEST_F(FunctionsTest, PiDropsAPendingEntry) {
    SetStack(7, 7, 6, 0, 0);
    PressWords("5 SHIFT x!");
    EXPECT_EQ(stack.X, PI);
    EXPECT_EQ(stack.Y, PI);
    // The unfinished 5 is thrown away and never reaches the stack; pi is lifted over the old X
    // instead.
    EXPECT_EQ(stack.Z, 7) << "the X from before the 5 was typed";
    EXPECT_EQ(stack.T, 6);
    EXPECT_EQ(Display(), "3.1416");
    EXPECT_EQ(calc->IsOperator, 1);
    PressWords("2");
    EXPECT_EQ(Display(), "2");
}

TEST_F(FunctionsTest, SquareFromTheMouseUpdatesTheDisplayAndShift) {
    PressWords("3 SHIFT");
    // Called directly, without Process, so the method itself has to take in the typed 3, refresh
    // the display and end SHIFT.
    calc->Sqrt();
    EXPECT_EQ(Display(), "9.0000");
    EXPECT_EQ(stack.Y, 9);
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
}

// Values a user can reach by typing a large negative number, or by paste: each ends.
TEST_F(FunctionsTest, FactorialOfAnyValueEnds) {
    const long double inf = std::numeric_limits<long double>::infinity();
    // The first two lie beyond and near the lower end of a 16-bit integer, and the infinities and
    // NaN could keep a counting loop from ever finishing.
    for (long double x :
         {-40000.0L, -32767.0L, static_cast<long double>(-1e99), static_cast<long double>(-1e100),
          -inf, inf, std::numeric_limits<long double>::quiet_NaN()}) {
        SCOPED_TRACE(static_cast<double>(x));
        SetStack(x, 1, 2, 0, 0);
        PressWords("x!");
        EXPECT_EQ(Display(), "Error");
        EXPECT_EQ(stack.X, 0);
    }
    PressWords("40000 CHS x!");
    EXPECT_EQ(Display(), "Error");
    // The product passes the largest long double long before 40000 factors and stays infinite to
    // the end, and the result is then turned into an error.
    EXPECT_TRUE(std::isinf(stack.Y)) << "the product of the whole loop";
}

}  // namespace
