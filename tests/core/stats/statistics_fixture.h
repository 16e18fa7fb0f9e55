#pragma once
// What the statistics tests share: pairs added and removed as Σ+ and Σ− take them, the
// queries called as the menu calls them, and the sums to compare.

#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/session.h"

namespace statistics_testing {

using Handler = void (TAbacord::*)();

inline const char* const TooFew = "Not enough observations for calculation.";
inline const char* const AllXEqual =
    "The x values are all equal, or too close for the sums to tell apart. No line can be "
    "fitted.";
inline const char* const AllYEqual =
    "The y values are all equal, or too close for the sums to tell apart. The correlation is "
    "not defined.";
inline const char* const Level = "The line is level (slope 0). No x can be estimated from y.";
inline const char* const TooLarge = "The result is too large to show.";
inline const char* const Inconsistent =
    "The sums no longer fit any set of observations. Clear the statistics and enter "
    "the pairs again.";

struct Sums {
    double x, x2, y, y2, xy;
    int64_t count;
};

class StatisticsTest : public SessionTest {
  protected:
    // x in X, y in Z, no entry open; then the key itself.
    void AddPair(long double x, long double y) {
        SetStack(x, x, y, 0, 0);
        calc->SigP();
    }
    void RemovePair(long double x, long double y) {
        SetStack(x, x, y, 0, 0);
        calc->SigM();
    }
    // Not (calc->*member)(): GCC 12's UBSan reports a bad vptr there, wrongly.
    void Query(Handler handler) { std::invoke(handler, *calc); }
    Sums SumsNow() {
        return {calc->sumx, calc->sumx2, calc->sumy, calc->sumy2, calc->sumxy, calc->sumcount};
    }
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

inline std::string Fixed4(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return text;
}

}  // namespace statistics_testing
