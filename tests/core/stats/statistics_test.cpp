// Σ+ and Σ−, and the count, sums, means, standard deviations and the line through the pairs
// of the statistics menu.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "core/terms/keys.h"
#include "tests/core/stats/statistics_fixture.h"

namespace {

using namespace statistics_testing;

TEST_F(StatisticsTest, StartsWithNoObservations) {
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "0.0000");
    // A mean needs at least one pair, so the query is refused, and the display keeps the zero
    // count that the query before it put there.
    Query(&TAbacord::CMMeanx);
    ExpectStatisticsError(TooFew);
    EXPECT_EQ(Display(), "0.0000");
}

TEST_F(StatisticsTest, PairIsXAndZAfterTwoEnters) {
    // After the second Enter the stack holds X = 3, Y = 3, Z = 5. Y is only Enter's copy of X, so
    // the pair is x = 3 from X and y = 5 from Z, which makes sumxy 15.
    Type("5\r3\r");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(calc->sumx, 3);
    EXPECT_EQ(calc->sumy, 5);
    EXPECT_EQ(calc->sumxy, 15);
    EXPECT_EQ(calc->sumcount, 1);
}

TEST_F(StatisticsTest, EntryBeingKeyedIsTakenWithoutLift) {
    SetStack(9, 9, 8, 0, 0);
    // The 5 replaces the 9 in X, Enter copies it up to give 5 5 9 8, and the 3 replaces X to give
    // 3 5 9 8. The pair is still X and Z, here 3 and 9. A lift on taking the entry would have
    // moved 5 into Z and changed y.
    Type("5\r3");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(calc->sumx, 3);
    EXPECT_EQ(calc->sumy, 9) << "y is the level below the 5 entered";
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(stack.Y, 5);
    EXPECT_EQ(stack.Z, 9);
}

TEST_F(StatisticsTest, ANegativeValueShownWhileTypingIsEnteredWithItsSign) {
    // The sums are set by hand so that the mean is -6 / 2 = -3 while the 7 is still being typed.
    // Enter must then take the whole -3, neither the 7 nor a 3 without its sign.
    calc->sumx = -6;
    calc->sumcount = 2;
    Type("7");
    calc->CMMeanx();
    EXPECT_EQ(Display(), "-3.0000");
    Press({KeyCode::Enter});
    EXPECT_EQ(stack.X, -3) << "the entry is worth what it shows";
}

// The statistic shown over a number being typed takes its place; digits start a new number.
TEST_F(StatisticsTest, DigitsAfterAQueryOverAnEntryStartAfresh) {
    calc->sumx = -6;
    calc->sumcount = 2;
    // The stack goes 10 10 0, then 7 10 0 as the 7 is typed. The mean, -3, replaces the 7 and
    // gives -3 -3 10. The 5 replaces X, leaving -3 in Y, and the plus adds the two to 2, with 10
    // still below.
    Type("10\r7");
    Query(&TAbacord::CMMeanx);
    Type("5");
    EXPECT_EQ(Display(), "5");
    Type("+");
    EXPECT_EQ(Display(), "2.0000");
    ExpectStack(2, 2, 10, 0, 0);
}

TEST_F(StatisticsTest, ShowsTheCountWhileXKeepsX) {
    Type("5\r3\r");
    Press({KeyCode::SigmaPlus});
    // The count is shown without entering the stack. The Enter below therefore copies 3, not 1,
    // and brings the display back to X.
    EXPECT_EQ(Display(), "1.0000");
    EXPECT_EQ(calc->LastKey, ON);
    EXPECT_EQ(calc->IsOperator, 0);
    EXPECT_EQ(stack.X, 3);
    Press({KeyCode::Enter});
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(stack.Y, 3);
    EXPECT_EQ(Display(), "3.0000");
}

TEST_F(StatisticsTest, RemovingTheSamePairRestoresTheSums) {
    // Thirds, sevenths and most decimal fractions have no exact binary form, so adding a pair and
    // taking it away may leave a rounding remainder. The sums are therefore compared to within a
    // few units in the last place, but the count exactly.
    AddPair(0.3L, 1.0L / 3);
    AddPair(2.7L, -0.7L);
    const Sums before = SumsNow();
    SetStack(0.1L, 0.1L, 1.0L / 7, 0, 0);
    // One SetStack serves both keys: the first leaves X and Z in place, so the second removes the
    // very pair just added.
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(Display(), "3.0000");
    Press({KeyCode::SigmaMinus});
    EXPECT_EQ(Display(), "2.0000");
    EXPECT_EQ(calc->sumcount, before.count);
    EXPECT_DOUBLE_EQ(calc->sumx, before.x);
    EXPECT_DOUBLE_EQ(calc->sumx2, before.x2);
    EXPECT_DOUBLE_EQ(calc->sumy, before.y);
    EXPECT_DOUBLE_EQ(calc->sumy2, before.y2);
    EXPECT_DOUBLE_EQ(calc->sumxy, before.xy);
}

TEST_F(StatisticsTest, ShiftedKeyAddsThePairAndShiftGoesOff) {
    SetStack(4, 4, 6, 0, 0);
    Press({KeyCode::Shift, KeyCode::SigmaPlus});
    EXPECT_EQ(calc->sumcount, 1);
    EXPECT_EQ(calc->sumx, 4);
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
}

struct DataSet {
    const char* name;
    int count;
    // Both take the index of the pair, from 0 to count - 1. Plain function pointers accept only
    // lambdas that capture nothing.
    long double (*x)(int i);
    long double (*y)(int i);
};

// GoogleTest finds this overload through the parameter's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const DataSet& d, std::ostream* os) {
    *os << d.name;
}

// Mean and the sum of squared deviations from it, in two passes.
void TwoPass(const std::vector<long double>& v, long double& mean, long double& squares) {
    mean = 0;
    for (long double e : v) mean += e;
    mean /= v.size();
    // The mean must be complete before this pass starts. For 1, 2, 3 it is 2 and squares comes to
    // 1 + 0 + 1 = 2. An empty vector would give a mean of NaN, so callers pass at least one value.
    squares = 0;
    for (long double e : v) squares += (e - mean) * (e - mean);
}

class Deviations : public StatisticsTest, public ::testing::WithParamInterface<DataSet> {};

TEST_P(Deviations, MatchTheTextbook) {
    const DataSet& d = GetParam();
    std::vector<long double> xs, ys;
    for (int i = 0; i < d.count; ++i) {
        xs.push_back(d.x(i));
        ys.push_back(d.y(i));
        AddPair(xs.back(), ys.back());
    }
    // For equalX, y runs from 0 to 13.5 with mean 6.75 and squares 185.625, so the deviation is
    // 4.5415 when dividing by n - 1 = 9 and 4.3084 when dividing by n = 10. A count of 1 would
    // make the first division 0 / 0.
    const long double n = d.count;
    long double meanX, squaresX, meanY, squaresY;
    TwoPass(xs, meanX, squaresX);
    TwoPass(ys, meanY, squaresY);
    const struct {
        Handler handler;
        long double expected;
    } queries[] = {
        {&TAbacord::CMMeanx, meanX},
        {&TAbacord::CMMeany, meanY},
        {&TAbacord::CMSDevN1x, std::sqrt(squaresX / (n - 1))},
        {&TAbacord::CMSDevNx, std::sqrt(squaresX / n)},
        {&TAbacord::CMSDevN1y, std::sqrt(squaresY / (n - 1))},
        {&TAbacord::CMSDevNy, std::sqrt(squaresY / n)},
    };
    for (const auto& q : queries) {
        Query(q.handler);
        // The comparison is between texts of four decimals, so a difference in the last bits of
        // the sums does not matter unless it changes a shown digit.
        EXPECT_EQ(Display(), Fixed4(q.expected)) << "expected " << static_cast<double>(q.expected);
    }
    ExpectNoMessage();
}

// In the equal sets the true deviation is 0, yet values such as 0.1 or 0.7 are rounded in binary
// and the error grows with the sums. The result must still show as 0.0000 without a refusal. In
// varied300 x stays between 10 and 11.3; i = 3 gives 111 % 101 = 10 and so 10.13.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Deviations,
    ::testing::Values(
        DataSet{"varied300", 300, [](int i) { return 10 + ((i * 37) % 101) * 0.013L; },
                [](int i) { return i / 7.0L - 20; }},
        DataSet{"equal300", 300, [](int) { return 2.7L; }, [](int) { return 9.9L; }},
        DataSet{"equal7", 7, [](int) { return 0.3L; }, [](int) { return 3.3L; }},
        DataSet{"equalX", 10, [](int) { return 0.7L; }, [](int i) { return 1.5L * i; }},
        DataSet{"equal40000", 40000, [](int) { return 0.1L; }, [](int) { return 1.1L; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, InconsistentSumsAreRefused) {
    for (int i = 0; i < 3; ++i) AddPair(1, 1);
    // This leaves a count of 2, a sum of 3 - 10 = -7 and a sum of squares of 3 - 100 = -97. Then 2
    // * -97 - 49 = -243 is negative, and no real deviation has such a square.
    RemovePair(10, 10);
    const Sums before = SumsNow();
    for (Handler handler :
         {&TAbacord::CMSDevN1x, &TAbacord::CMSDevNx, &TAbacord::CMSDevN1y, &TAbacord::CMSDevNy}) {
        Query(handler);
        ExpectStatisticsError(Inconsistent);
        EXPECT_EQ(Display(), "2.0000");
    }
    // A refused query stores no result either, so these keep their initial zeros.
    EXPECT_EQ(calc->sdevn1x, 0);
    EXPECT_EQ(calc->sdevnx, 0);
    EXPECT_EQ(calc->sdevn1y, 0);
    EXPECT_EQ(calc->sdevny, 0);
    ExpectSums(before);
}

// Only a pair that would make a sum infinite is refused: 1e112 squared still fits a double,
// 1e155 squared does not. (The picture key runs no closing steps, so an X beyond the
// display's range is counted and the count shown.)
TEST_F(StatisticsTest, PairThatWouldOverflowASumIsRefused) {
    const struct {
        long double x, y;
        bool taken;
    } cases[] = {
        {1e100L, -1e100L, true}, {1, 1e112L, true},       {-1e112L, 1, true},
        {1e154L, 1e154L, true},  {1, 1e155L, false},      {-1e155L, 1, false},
        {1e200L, 1, false},      {1e155L, 1e155L, false}, {1, NAN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        SCOPED_TRACE(static_cast<double>(c.y));
        Press({KeyCode::Clear});
        // A first pair makes the sums nonzero, so a refusal that cleared them would not pass for
        // one that left them alone.
        AddPair(2, 3);
        const Sums before = SumsNow();
        SetStack(c.x, c.x, c.y, 0, 0);
        calc->SigP();
        if (c.taken) {
            EXPECT_EQ(calc->sumcount, 2);
            // The 4 is the square of the first pair's x. With x = 1 the sum is 5; with x = 1e100
            // the 4 is lost in rounding, so the expected value is rounded to double in the same
            // way.
            EXPECT_EQ(calc->sumx2, static_cast<double>(4 + c.x * c.x));
            EXPECT_EQ(Display(), "2.0000");
        } else {
            // NaN is refused too: added once, it would turn the sums it enters into NaN for good.
            ExpectSums(before);
            EXPECT_EQ(Display(), "Error");
            EXPECT_EQ(stack.X, 0);
        }
    }
}

TEST_F(StatisticsTest, ClearLeavesStackAndRegistersAlone) {
    AddPair(1, 2);
    AddPair(3, 5);
    // The queries leave a mean of 2 and a deviation of 1.5 in their result fields, so the zeros
    // checked after Clear are not just the initial ones.
    Query(&TAbacord::CMMeanx);
    Query(&TAbacord::CMSDevNy);
    SetStack(1, 2, 3, 4, 5);
    Reg[19] = 6;
    Press({KeyCode::Clear});
    ExpectSums({0, 0, 0, 0, 0, 0});
    for (double result :
         {calc->meanx, calc->meany, calc->sdevnx, calc->sdevn1x, calc->sdevny, calc->sdevn1y})
        EXPECT_EQ(result, 0);
    EXPECT_EQ(stack.X, 1);
    EXPECT_EQ(stack.Y, 2);
    EXPECT_EQ(stack.Z, 3);
    EXPECT_EQ(stack.T, 4);
    EXPECT_EQ(stack.S, 5);
    EXPECT_EQ(Reg[19], 6);
    // This comes after the stack checks because a query's value goes into the stack.
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "0.0000");
}

TEST_F(StatisticsTest, CountStaysExactBeyondSixteenBits) {
    // 40000 is past 32767, the largest signed 16-bit value. Both 0.5 and 2 are exact in binary, so
    // the sums gather no rounding error. Removing one pair more than was added takes the count to
    // -1 instead of stopping at zero.
    for (int i = 0; i < 40000; ++i) AddPair(0.5L, 2);
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "40000.0000");
    Query(&TAbacord::CMMeanx);
    EXPECT_EQ(Display(), "0.5000");
    for (int i = 0; i < 40001; ++i) RemovePair(0.5L, 2);
    EXPECT_EQ(calc->sumcount, -1);
    EXPECT_EQ(Display(), "-1.0000");
}

// The line y = a + bx through the pairs: a table of data sets, each query's value written
// here from the textbook formulas over the pairs themselves (means first, then the sums of
// deviations from them), or the refusal it must give.

// The estimates take the number being typed as their input; the estimate then takes its
// place, as any query's value does. A refused one leaves the typing as it was.
TEST_F(StatisticsTest, EstimatesTakeTheNumberBeingTyped) {
    AddPair(1, 3);
    AddPair(2, 5);  // y = 1 + 2x
    SetStack(0, 0, 0, 0, 0);
    Type("4\r10");
    Query(&TAbacord::CMEstimateY);
    EXPECT_EQ(Display(), "21.0000");
    ExpectStack(21, 21, 4, 0, 0);
    Type("5");
    EXPECT_EQ(Display(), "5") << "the next digit starts a new number";
    // Enter makes 5 21 4 into 5 5 21 4, and the 7 replaces X. The estimate (7 - 1) / 2 = 3 takes
    // the place of the 7, which leaves 3 3 5 21 4.
    Type("\r7");
    Query(&TAbacord::CMEstimateX);
    EXPECT_EQ(Display(), "3.0000");
    ExpectStack(3, 3, 5, 21, 4);

    Press({KeyCode::Clear});
    // Both pairs have y = 4, so the slope is 0 and no x on the line gives 9.
    AddPair(1, 4);
    AddPair(2, 4);
    Type("9");
    Query(&TAbacord::CMEstimateX);
    ExpectStatisticsError(Level);
    EXPECT_EQ(Display(), "9");
    // The refusal left the 9 open for typing, so the 2 joins it to make 92.
    Type("2\r");
    EXPECT_EQ(stack.X, 92) << "the typing went on";
}

}  // namespace
