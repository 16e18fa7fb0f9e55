// The statistics queries as a user's sessions: each query's value, the refusals with too few
// pairs, and the line through the pairs. Every row runs on the calculator alone, a few on the
// keypad window too.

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

struct QueryCase {
    const char* name;
    Handler handler;
    double TAbacord::*result;  // where the value is kept, or nullptr for the count and sums
    const char* shown;
};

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
    SetStack(7, 8, 9, 10, 11);
    calc->IsOperator = 1;
    const Sums before = SumsNow();

    Query(GetParam().handler);

    ExpectNoMessage();
    EXPECT_EQ(Display(), GetParam().shown);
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

INSTANTIATE_TEST_SUITE_P(
    Menu, EachQuery,
    ::testing::ValuesIn(SessionRows<QueryCase>(
        {QueryCase{"count", &TAbacord::CMSumCt, nullptr, "4.0000"},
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
         QueryCase{"sdevny", &TAbacord::CMSDevNy, &TAbacord::sdevny, "5.3151"}})),
    [](const auto& info) { return std::string(info.param.name); });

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
        Press({KeyCode::Clear});
        for (int i = 0; i < count; ++i) AddPair(3, 5);
        for (int i = 0; i > count; --i) RemovePair(3, 5);
        calc->*c.result = 42;
        const std::string shownBefore = Display();

        Query(c.handler);

        if (count < c.fewestCount) {
            ExpectStatisticsError(TooFew);
            EXPECT_EQ(Display(), shownBefore);
            EXPECT_EQ(calc->*c.result, 42);
        } else {
            ExpectNoMessage();
            EXPECT_EQ(Display(), c.shownAtTwo);
        }
        EXPECT_EQ(calc->sumcount, count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, GuardedQuery,
    ::testing::ValuesIn(SessionRows<GuardCase>(
        {GuardCase{"meanx", &TAbacord::CMMeanx, &TAbacord::meanx, 1, "3.0000"},
         GuardCase{"meany", &TAbacord::CMMeany, &TAbacord::meany, 1, "5.0000"},
         GuardCase{"sdevn1x", &TAbacord::CMSDevN1x, &TAbacord::sdevn1x, 2, "0.0000"},
         GuardCase{"sdevnx", &TAbacord::CMSDevNx, &TAbacord::sdevnx, 2, "0.0000"},
         GuardCase{"sdevn1y", &TAbacord::CMSDevN1y, &TAbacord::sdevn1y, 2, "0.0000"},
         GuardCase{"sdevny", &TAbacord::CMSDevNy, &TAbacord::sdevny, 2, "0.0000"}})),
    [](const auto& info) { return std::string(info.param.name); });

struct Pair {
    long double x, y;
};

// What each of the five queries gives: the line's value (nullptr) or this refusal.
struct LineAnswers {
    const char* slope = nullptr;
    const char* intercept = nullptr;
    const char* r = nullptr;
    const char* estimateY = nullptr;
    const char* estimateX = nullptr;
};

struct LineCase {
    const char* name;
    std::vector<Pair> added;    // with Σ+, in this order
    std::vector<Pair> removed;  // then with Σ−; each was added before, but in the inconsistent
                                // rows
    long double yAt, xAt;       // X for "Estimate y from X" and "Estimate x from X"
    LineAnswers answers;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

struct Textbook {
    long double slope, intercept, r;
};

Textbook FromThePairs(const std::vector<Pair>& pairs) {
    long double meanX = 0, meanY = 0;
    for (const Pair& p : pairs) {
        meanX += p.x;
        meanY += p.y;
    }
    meanX /= pairs.size();
    meanY /= pairs.size();
    long double xx = 0, yy = 0, xy = 0;
    for (const Pair& p : pairs) {
        xx += (p.x - meanX) * (p.x - meanX);
        yy += (p.y - meanY) * (p.y - meanY);
        xy += (p.x - meanX) * (p.y - meanY);
    }
    const long double slope = xy / xx;
    return {slope, meanY - slope * meanX, xy / std::sqrt(xx * yy)};
}

// The pairs the sums hold: those added, less those removed.
std::vector<Pair> Kept(const LineCase& c) {
    std::vector<Pair> kept = c.added;
    for (const Pair& gone : c.removed) {
        const auto at = std::find_if(kept.begin(), kept.end(),
                                     [&](const Pair& p) { return p.x == gone.x && p.y == gone.y; });
        if (at != kept.end()) kept.erase(at);
    }
    return kept;
}

long double NoisyX(int i) {
    return 0.25L * i;
}
long double NoisyY(int i) {
    return 3 - 0.5L * NoisyX(i) + 0.1L * ((i * 7) % 5 - 2);  // a line and a little scatter
}

std::vector<Pair> ManyNoisy() {
    std::vector<Pair> pairs;
    for (int i = 0; i < 200; ++i) pairs.push_back({NoisyX(i), NoisyY(i)});
    return pairs;
}

std::vector<Pair> Repeated(Pair p, int times) {
    return std::vector<Pair>(static_cast<size_t>(times), p);
}

const char* const Every = nullptr;  // in a row's answers: the line's value

LineAnswers FiveRefusals(const char* text) {
    return {text, text, text, text, text};
}

const LineCase LineCases[] = {
    {"perfect", {{1, 3}, {2, 5}, {3, 7}, {4, 9}}, {}, 10, 11, {}},
    {"noisy", {{1, 2}, {2, 3}, {3, -5}, {6, 10}}, {}, 2.5L, -1, {}},
    {"manyNoisy", ManyNoisy(), {}, 7, 0.3L, {}},
    // The sums' digits for values as large, and as far from the origin.
    {"far",
     {{1e6L + 0.5L, 2e6L}, {1e6L + 1.5L, 2e6L + 3}, {1e6L + 3, 2e6L + 4}},
     {},
     1e6L,
     2e6L,
     {}},
    {"fromZeroAndNegative", {{-2, 0.5L}, {0, -1}, {5, -4.25L}}, {}, 0, 0, {}},
    {"vertical", {{2, 1}, {2, 5}, {2, 9}}, {}, 2, 5, FiveRefusals(AllXEqual)},
    // 0.7 is no binary fraction: the sums keep no exact zero spread.
    {"verticalRounded", Repeated({0.7L, 1.5L}, 9), {}, 1, 1, FiveRefusals(AllXEqual)},
    {"horizontal", {{1, 4}, {2, 4}, {5, 4}}, {}, 3, 4, {Every, Every, AllYEqual, Every, Level}},
    {"horizontalRounded",
     {{0.1L, 0.3L}, {0.2L, 0.3L}, {0.7L, 0.3L}, {1.1L, 0.3L}},
     {},
     3,
     4,
     {Every, Every, AllYEqual, Every, Level}},
    // y varies, but not with x: the line is level, r is 0.
    {"uncorrelated", {{-1, 1}, {0, 0}, {1, 1}}, {}, 4, 1, {Every, Every, Every, Every, Level}},
    {"singlePair", {{3, 5}}, {}, 1, 1, FiveRefusals(TooFew)},
    {"noPairs", {}, {}, 1, 1, FiveRefusals(TooFew)},
    {"outlierRemoved", {{1, 3}, {2, 5}, {50, -70}, {3, 7}}, {{50, -70}}, -4, 0, {}},
    {"removedToOnePair", {{1, 3}, {2, 5}, {3, 7}}, {{2, 5}, {1, 3}}, 1, 1, FiveRefusals(TooFew)},
    {"removedToVertical", {{1, 3}, {2, 5}, {1, 7}}, {{2, 5}}, 1, 1, FiveRefusals(AllXEqual)},
    {"inconsistent", {{1, 1}, {1, 1}, {1, 1}}, {{10, 10}}, 1, 1, FiveRefusals(Inconsistent)},
    // Both spreads left positive, but more covariance than any pairs could have.
    {"impossibleCovariance",
     {{-2, -2}, {-2, -2}, {-1, 0}},
     {{-2, -1}},
     1,
     1,
     FiveRefusals(Inconsistent)},
    // y = 5e149 + 1e250·x: every value fits a double but the estimate of y at 1e100.
    {"steep",
     {{0, 5e149L}, {1e-100L, 1.5e150L}},
     {},
     1e100L,
     -1e100L,
     {Every, Every, Every, TooLarge, Every}},
};

class LineQueries : public StatisticsTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    // Shown to ten digits, so that the shown value tells how near it is.
    void SetUp() override {
        StatisticsTest::SetUp();
        DisplayMode = SCIENTIFIC;
        FIX = 9;
    }

    void ExpectShown(long double expected) {
        const long double shown = std::strtold(Display().c_str(), nullptr);
        EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(expected),
                    std::max(1e-8 * std::fabs(static_cast<double>(expected)), 1e-12))
            << "shown " << Display();
    }
};

TEST_P(LineQueries, ShowTheTextbookValueOrRefuse) {
    const LineCase& c = GetParam();
    for (const Pair& p : c.added) AddPair(p.x, p.y);
    for (const Pair& p : c.removed) RemovePair(p.x, p.y);
    const std::vector<Pair> kept = Kept(c);
    const Textbook line = kept.size() >= 2 ? FromThePairs(kept) : Textbook{};
    const struct {
        const char* name;
        Handler handler;
        const char* refusal;
        long double x;  // X when it is chosen
        long double value;
    } queries[] = {
        {"slope", &TAbacord::CMSlope, c.answers.slope, 7, line.slope},
        {"intercept", &TAbacord::CMIntercept, c.answers.intercept, 7, line.intercept},
        {"r", &TAbacord::CMCorrelation, c.answers.r, 7, line.r},
        {"estimateY", &TAbacord::CMEstimateY, c.answers.estimateY, c.yAt,
         line.intercept + line.slope * c.yAt},
        {"estimateX", &TAbacord::CMEstimateX, c.answers.estimateX, c.xAt,
         (c.xAt - line.intercept) / line.slope},
    };
    const Sums before = SumsNow();
    for (const auto& q : queries) {
        SCOPED_TRACE(q.name);
        SetStack(q.x, 8, 9, 10, 11);
        Press({KeyCode::Underscore});  // shows X; only the closing steps
        const std::string shownBefore = Display();
        Query(q.handler);
        if (q.refusal != nullptr) {
            ExpectStatisticsError(q.refusal);
            EXPECT_EQ(Display(), shownBefore);
        } else {
            ExpectNoMessage();
            ExpectShown(q.value);
        }
        ExpectStack(q.x, 8, 9, 10, 11);
        EXPECT_EQ(calc->LastKey, ON);
        ExpectSums(before);
    }

    // What the Stack window shows: the line while it has a slope and an intercept to show.
    const std::optional<FittedLine> fitted = calc->Line();
    ASSERT_EQ(fitted.has_value(), c.answers.slope == nullptr && c.answers.intercept == nullptr);
    if (!fitted) return;
    EXPECT_NEAR(fitted->slope, static_cast<double>(line.slope),
                std::max(1e-12 * std::fabs(static_cast<double>(line.slope)), 1e-15));
    EXPECT_NEAR(fitted->intercept, static_cast<double>(line.intercept),
                std::max(1e-12 * std::fabs(static_cast<double>(line.intercept)), 1e-15));
    ASSERT_EQ(fitted->r.has_value(), c.answers.r == nullptr);
    if (fitted->r) {
        EXPECT_NEAR(*fitted->r, static_cast<double>(line.r), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LineQueries,
                         ::testing::ValuesIn(SessionRows(
                             std::vector<LineCase>(std::begin(LineCases), std::end(LineCases)))),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
