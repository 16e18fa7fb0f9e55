// Two-variable statistics from the sums over (x, y) pairs: means, deviations and the fitted
// line, each refused where the sums cannot give it.

#include "core/stats/statistics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

double Accumulated(double sum, long double term) {
    return static_cast<double>(sum + term);
}

bool TooFewForMean(int64_t count) {
    return count < 1;
}

bool TooFewForDeviation(int64_t count) {
    return static_cast<double>(count) < 1.9;
}

namespace {

// The largest error the rounding of the stored sums can put into n·S2 − S1², the spread of
// a variable times n².
long double RoundingBound(long double n, long double S1, long double S2) {
    return 2 * n * DBL_EPSILON * (n * std::fabs(S2) + S1 * S1);
}

}  // namespace

// √((n·S2 − S1²) ÷ (n·(n − 1))), for a count of at least 2. Equal values can leave the
// difference slightly below zero through the rounding of the stored sums; up to the largest
// error that rounding can give that is a deviation of 0. Further below zero no observations
// could have given these sums (Σ− of pairs never added, or of large pairs whose removal took
// the small ones' digits with it), and there is no deviation to show.
std::optional<double> SampleDeviation(int64_t count, double sum, double sumSquares) {
    // n and n·(n − 1) are exact in the 64-bit significand for up to 2^32 observations.
    const long double n = static_cast<long double>(count);
    const long double S1 = sum;
    const long double S2 = sumSquares;
    long double spread = n * S2 - S1 * S1;
    if (spread < 0) {
        if (-spread > RoundingBound(n, S1, S2)) return std::nullopt;
        spread = 0;
    }
    return std::sqrt(static_cast<double>(spread / (n * (n - 1))));
}

namespace {

LineFit Refused(MessageName why) {
    LineFit fit;
    fit.refusal = why;
    return fit;
}

}  // namespace

LineFit FitLine(const PairSums& sums) {
    if (TooFewForDeviation(sums.count)) return Refused(MessageName::TooFewObservations);
    const long double n = static_cast<long double>(sums.count);
    const long double Sx = sums.sumx, Sy = sums.sumy;
    const long double spreadX = n * sums.sumx2 - Sx * Sx;
    const long double spreadY = n * sums.sumy2 - Sy * Sy;
    const long double spreadXY = n * sums.sumxy - Sx * Sy;
    // A spread within the rounding of the sums is no spread: dividing by it would give noise.
    const long double boundX = RoundingBound(n, Sx, sums.sumx2);
    const long double boundY = RoundingBound(n, Sy, sums.sumy2);
    // Observations keep |spreadXY| ≤ √(spreadX·spreadY) (Cauchy–Schwarz), up to rounding.
    const long double mostXY =
        std::sqrt((std::max(spreadX, 0.0L) + boundX) * (std::max(spreadY, 0.0L) + boundY));
    if (spreadX < -boundX || spreadY < -boundY || std::fabs(spreadXY) > mostXY) {
        return Refused(MessageName::InconsistentSums);
    }
    if (spreadX <= boundX) return Refused(MessageName::AllXEqual);
    LineFit fit;
    fit.slope = spreadXY / spreadX;
    fit.intercept = (Sy - fit.slope * Sx) / n;
    if (spreadY > boundY) {
        fit.r = std::clamp(spreadXY / std::sqrt(spreadX * spreadY), -1.0L, 1.0L);
    }
    // The rounding of spreadXY is bounded as that of the two spreads together.
    fit.level = !fit.r || std::fabs(spreadXY) <= std::sqrt(boundX * boundY);
    return fit;
}

bool Showable(long double value) {
    return std::isfinite(static_cast<double>(value));
}

double PopulationScale(int64_t count) {
    const double n = static_cast<double>(count);
    return std::sqrt((n - 1) / n);
}
