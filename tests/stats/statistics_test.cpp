// Σ+ and Σ−, and the count, sums, means and standard deviations of the statistics menu.

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/keys.h"
#include "tests/support/core_fixture.h"

namespace {

using Handler = void (TAbacord::*)();

// ExpectMessage compares whole strings, so these two texts must match the calculator's wording to
// the letter.
const char* const TooFew = "Not enough observations for calculation.";
const char* const Inconsistent =
    "The sums no longer fit any set of observations. Clear the statistics and enter "
    "the pairs again.";

// A copy of the calculator's running sums, taken before a step that must not change them. SumsNow
// and ExpectSums({0, ...}) fill it by position, so the member order matters.
struct Sums {
    double x, x2, y, y2, xy;
    int64_t count;
};

// AddPair, RemovePair and Query call the calculator's handlers directly, without going through
// Process. Tests about typed keys, Shift or an open entry use Press and Type instead, because
// there the route through Process is part of what is tested.
class StatisticsTest : public CoreTest {
  protected:
    // x in X, y in Z, no entry open; then the key itself.
    void AddPair(long double x, long double y) {
        // This is the stack that y ENTER x ENTER leaves: x in both X and Y, with y pushed up to Z.
        SetStack(x, x, y, 0, 0);
        calc->SigP();
    }
    // The pair need not have been added before. The sums and the count simply go down, so the
    // count can fall below zero.
    void RemovePair(long double x, long double y) {
        SetStack(x, x, y, 0, 0);
        calc->SigM();
    }
    // Not (calc->*member)(): GCC 12's UBSan reports a bad vptr there, wrongly.
    void Query(Handler handler) { std::invoke(handler, *calc); }
    Sums SumsNow() {
        return {calc->sumx, calc->sumx2, calc->sumy, calc->sumy2, calc->sumxy, calc->sumcount};
    }
    // Compares exactly, with no tolerance. It suits sums that must be untouched or cleared, not
    // sums that were added to and then subtracted from.
    void ExpectSums(const Sums& s) {
        EXPECT_EQ(calc->sumx, s.x);
        EXPECT_EQ(calc->sumx2, s.x2);
        EXPECT_EQ(calc->sumy, s.y);
        EXPECT_EQ(calc->sumy2, s.y2);
        EXPECT_EQ(calc->sumxy, s.xy);
        EXPECT_EQ(calc->sumcount, s.count);
    }
    void ExpectStatisticsError(const char* text) {
        ExpectMessage("Statistics Error", text, MessageIcon::Exclamation);
    }
};

// Gives the four decimals the display shows in these tests, so a computed value can be compared
// with Display() as text. The value is narrowed to double first, the type the calculator keeps its
// results in.
std::string Fixed4(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return text;
}

// With a count of 0 the count query still answers, while the mean is refused with a message and
// leaves the display as it was.
TEST_F(StatisticsTest, StartsWithNoObservations) {
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "0.0000");
    Query(&TAbacord::CMMeanx);
    ExpectStatisticsError(TooFew);
    EXPECT_EQ(Display(), "0.0000");
}

// One query of the menu with the text it must show for the four pairs of EachQuery.
struct QueryCase {
    const char* name;
    Handler handler;
    double TAbacord::*result;  // where the value is kept, or nullptr for the count and sums
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its failure output
// instead of dumping the struct's bytes.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

class EachQuery : public StatisticsTest, public ::testing::WithParamInterface<QueryCase> {};

// The pairs (1, 2), (2, 3), (3, −5), (6, 10).
TEST_P(EachQuery, ShowsItsValueAndTouchesNothingElse) {
    AddPair(1, 2);
    AddPair(2, 3);
    AddPair(3, -5);
    AddPair(6, 10);
    // Five different values, none equal to its neighbour, so that a lift, drop or swap of the
    // stack by the query would show.
    SetStack(7, 8, 9, 10, 11);
    calc->IsOperator = 1;
    const Sums before = SumsNow();

    Query(GetParam().handler);

    ExpectNoMessage();
    EXPECT_EQ(Display(), GetParam().shown);
    // The kept result is held to the same text as the display, so the two cannot drift apart
    // unnoticed.
    if (GetParam().result != nullptr) {
        EXPECT_EQ(Fixed4(calc->*GetParam().result), GetParam().shown);
    }
    ExpectSums(before);
    EXPECT_EQ(stack.X, 7);
    EXPECT_EQ(stack.Y, 8);
    EXPECT_EQ(stack.Z, 9);
    EXPECT_EQ(stack.T, 10);
    EXPECT_EQ(stack.S, 11);
    EXPECT_EQ(calc->LastKey, ON);
    EXPECT_EQ(calc->IsOperator, 1);
}

// Worked from the pairs: for x the squared deviations from the mean 3 are 4 + 1 + 0 + 9 = 14, so
// the deviations are sqrt(14 / 3) = 2.1602 and sqrt(14 / 4) = 1.8708. For y the mean is 2.5 and
// the squares come to 138 - 4 * 2.5 * 2.5 = 113, giving sqrt(113 / 3) = 6.1373 and sqrt(113 / 4) =
// 5.3151.
INSTANTIATE_TEST_SUITE_P(
    Menu, EachQuery,
    ::testing::Values(QueryCase{"count", &TAbacord::CMSumCt, nullptr, "4.0000"},
                      QueryCase{"sumx", &TAbacord::CMSumx, nullptr, "12.0000"},
                      QueryCase{"sumx2", &TAbacord::CMSumx2, nullptr, "50.0000"},
                      QueryCase{"sumy", &TAbacord::CMSumy, nullptr, "10.0000"},
                      QueryCase{"sumy2", &TAbacord::CMSumy2, nullptr, "138.0000"},
                      QueryCase{"sumxy", &TAbacord::CMSumxy, nullptr, "53.0000"},
                      QueryCase{"meanx", &TAbacord::CMMeanx, &TAbacord::meanx, "3.0000"},
                      QueryCase{"meany", &TAbacord::CMMeany, &TAbacord::meany, "2.5000"},
                      QueryCase{"sdevn1x", &TAbacord::CMSDevN1x, &TAbacord::sdevn1x, "2.1602"},
                      QueryCase{"sdevnx", &TAbacord::CMSDevNx, &TAbacord::sdevnx, "1.8708"},
                      QueryCase{"sdevn1y", &TAbacord::CMSDevN1y, &TAbacord::sdevn1y, "6.1373"},
                      QueryCase{"sdevny", &TAbacord::CMSDevNy, &TAbacord::sdevny, "5.3151"}),
    [](const auto& info) { return std::string(info.param.name); });

// A query that needs a least number of observations: below fewestCount it must refuse, from there
// on it must answer.
struct GuardCase {
    const char* name;
    Handler handler;
    double TAbacord::*result;
    int64_t fewestCount;
    const char* shownAtTwo;  // after two pairs (3, 5)
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class GuardedQuery : public StatisticsTest, public ::testing::WithParamInterface<GuardCase> {};

// Counts below zero come from Σ− of pairs never added.
TEST_P(GuardedQuery, RefusesTooFewObservations) {
    const GuardCase& c = GetParam();
    for (int count : {-2, -1, 0, 1, 2}) {
        SCOPED_TRACE(count);
        // The rounds share one calculator, so each has to start from cleared sums.
        Press({KeyCode::Clear});
        for (int i = 0; i < count; ++i) AddPair(3, 5);
        // Only one of the two loops runs: for -2 the first is skipped and this one removes the
        // pair twice; for 0 neither does anything.
        for (int i = 0; i > count; --i) RemovePair(3, 5);
        // A marker that no right answer here equals. If a refused query wrote its result anyway,
        // the 42 would be gone.
        calc->*c.result = 42;
        const std::string shownBefore = Display();

        Query(c.handler);

        if (count < c.fewestCount) {
            ExpectStatisticsError(TooFew);
            EXPECT_EQ(Display(), shownBefore);
            EXPECT_EQ(calc->*c.result, 42);
        } else {
            ExpectNoMessage();
            // The text for two pairs also holds for the means at a count of 1, because the pairs
            // are equal: 3 / 1 and 6 / 2 are both 3.
            EXPECT_EQ(Display(), c.shownAtTwo);
        }
        EXPECT_EQ(calc->sumcount, count);
    }
}

// A mean needs one observation. The deviations need two, including those that divide by n, which
// could be computed for one.
INSTANTIATE_TEST_SUITE_P(
    Menu, GuardedQuery,
    ::testing::Values(GuardCase{"meanx", &TAbacord::CMMeanx, &TAbacord::meanx, 1, "3.0000"},
                      GuardCase{"meany", &TAbacord::CMMeany, &TAbacord::meany, 1, "5.0000"},
                      GuardCase{"sdevn1x", &TAbacord::CMSDevN1x, &TAbacord::sdevn1x, 2, "0.0000"},
                      GuardCase{"sdevnx", &TAbacord::CMSDevNx, &TAbacord::sdevnx, 2, "0.0000"},
                      GuardCase{"sdevn1y", &TAbacord::CMSDevN1y, &TAbacord::sdevn1y, 2, "0.0000"},
                      GuardCase{"sdevny", &TAbacord::CMSDevNy, &TAbacord::sdevny, 2, "0.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second ENTER copies 3 into Y and moves 5 up to Z, so the pair is x = 3, y = 5 and the
// product sum is 15.
TEST_F(StatisticsTest, PairIsXAndZAfterTwoEnters) {
    Type("5\r3\r");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(calc->sumx, 3);
    EXPECT_EQ(calc->sumy, 5);
    EXPECT_EQ(calc->sumxy, 15);
    EXPECT_EQ(calc->sumcount, 1);
}

// The open 3 goes into X in place, leaving 5 in Y and 9 in Z. If it lifted the stack, the 5 would
// move to Z and be taken as y.
TEST_F(StatisticsTest, EntryBeingKeyedIsTakenWithoutLift) {
    SetStack(9, 9, 8, 0, 0);
    Type("5\r3");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(calc->sumx, 3);
    EXPECT_EQ(calc->sumy, 9) << "y is the level below the 5 entered";
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(stack.Y, 5);
    EXPECT_EQ(stack.Z, 9);
}

TEST_F(StatisticsTest, ANegativeValueShownWhileTypingIsEnteredWithItsSign) {
    // The sums are set by hand to get a negative mean without entering pairs: -6 / 2 = -3.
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
    Type("10\r7");
    Query(&TAbacord::CMMeanx);
    Type("5");
    EXPECT_EQ(Display(), "5");
    // The sum tells which numbers were used: -3 + 5 = 2, with the 10 still above in Z. Had the
    // typed 7 survived the query, the result would be 12.
    Type("+");
    EXPECT_EQ(Display(), "2.0000");
    ExpectStack(2, 2, 10, 0, 0);
}

TEST_F(StatisticsTest, ShowsTheCountWhileXKeepsX) {
    Type("5\r3\r");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(Display(), "1.0000");
    EXPECT_EQ(calc->LastKey, ON);
    EXPECT_EQ(calc->IsOperator, 0);
    EXPECT_EQ(stack.X, 3);
    // ENTER works on X, not on the text shown: the display says 1 for the count, yet 3 is what
    // gets copied and shown.
    Press({KeyCode::Enter});
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(stack.Y, 3);
    EXPECT_EQ(Display(), "3.0000");
}

TEST_F(StatisticsTest, RemovingTheSamePairRestoresTheSums) {
    AddPair(0.3L, 1.0L / 3);
    AddPair(2.7L, -0.7L);
    const Sums before = SumsNow();
    SetStack(0.1L, 0.1L, 1.0L / 7, 0, 0);
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(Display(), "3.0000");
    Press({KeyCode::SigmaMinus});
    EXPECT_EQ(Display(), "2.0000");
    EXPECT_EQ(calc->sumcount, before.count);
    // These fractions have no exact binary form, so adding and then subtracting them may round.
    // The sums may differ by a few units in the last place, but the count must match exactly.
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
    // The fixture has a method named Indicator too. Before :: the compiler looks only for types
    // and namespaces, so the argument still means the enum.
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
}

// Observations made from their index. Plain function pointers are enough, as the lambdas in the
// list capture nothing.
struct DataSet {
    const char* name;
    int count;
    long double (*x)(int i);
    long double (*y)(int i);
};

void PrintTo(const DataSet& d, std::ostream* os) {
    *os << d.name;
}

// Mean and the sum of squared deviations from it, in two passes.
void TwoPass(const std::vector<long double>& v, long double& mean, long double& squares) {
    // The reference subtracts the finished mean from each value, which avoids the loss of digits
    // that comes from subtracting two large, nearly equal sums. The vector must not be empty,
    // since its size is a divisor.
    mean = 0;
    for (long double e : v) mean += e;
    mean /= v.size();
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
    // Each data set needs at least two observations, because n - 1 is a divisor below.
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
        EXPECT_EQ(Display(), Fixed4(q.expected)) << "expected " << static_cast<double>(q.expected);
    }
    ExpectNoMessage();
}

// In the equal sets the true deviation is 0, so rounding gathered in the sums must neither show in
// four decimals nor bring up the message for inconsistent sums. The set of 40000 gives such
// rounding the most additions to build up in; equalX mixes a constant x with a varying y.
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

// Three pairs (1, 1) less one (10, 10) leave a count of 2 but a sum of squares of 3 - 100 = -97,
// which no real values can have. The count is high enough to pass the check for too few
// observations, so the sums themselves are what is refused.
TEST_F(StatisticsTest, InconsistentSumsAreRefused) {
    for (int i = 0; i < 3; ++i) AddPair(1, 1);
    RemovePair(10, 10);
    const Sums before = SumsNow();
    for (Handler handler :
         {&TAbacord::CMSDevN1x, &TAbacord::CMSDevNx, &TAbacord::CMSDevN1y, &TAbacord::CMSDevNy}) {
        Query(handler);
        ExpectStatisticsError(Inconsistent);
        EXPECT_EQ(Display(), "2.0000");
    }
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
    // The largest double is about 1.8e308, so 1e154 squared, 1e308, is still taken. In the pair
    // 1e200 and 1 both values fit but the square of x does not, and then the whole pair is
    // refused. NAN stands for input that is no number at all.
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
        // A first pair makes the sums nonzero, so a refusal that cleared them would be noticed.
        AddPair(2, 3);
        const Sums before = SumsNow();
        SetStack(c.x, c.x, c.y, 0, 0);
        calc->SigP();
        if (c.taken) {
            EXPECT_EQ(calc->sumcount, 2);
            // The 4 is the square of the first pair's x, 2.
            EXPECT_EQ(calc->sumx2, static_cast<double>(4 + c.x * c.x));
            EXPECT_EQ(Display(), "2.0000");
        } else {
            ExpectSums(before);
            EXPECT_EQ(Display(), "Error");
            EXPECT_EQ(stack.X, 0);
        }
    }
}

TEST_F(StatisticsTest, ClearLeavesStackAndRegistersAlone) {
    AddPair(1, 2);
    AddPair(3, 5);
    // These queries store a mean of 2 and a deviation of 1.5, so the zeros checked after Clear
    // come from clearing and not from results never computed.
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
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "0.0000");
}

// 40000 is above 32767, the top of a signed 16-bit integer. The values 0.5 and 2 and their sums
// are exact in binary, so rounding plays no part, and one removal more than the additions ends at
// exactly -1.
TEST_F(StatisticsTest, CountStaysExactBeyondSixteenBits) {
    for (int i = 0; i < 40000; ++i) AddPair(0.5L, 2);
    Query(&TAbacord::CMSumCt);
    EXPECT_EQ(Display(), "40000.0000");
    Query(&TAbacord::CMMeanx);
    EXPECT_EQ(Display(), "0.5000");
    for (int i = 0; i < 40001; ++i) RemovePair(0.5L, 2);
    EXPECT_EQ(calc->sumcount, -1);
    EXPECT_EQ(Display(), "-1.0000");
}

}  // namespace
