#pragma once
// Two-variable statistics from the sums over (x, y) pairs: means, deviations and the fitted
// line, each refused where the sums cannot give it. The sums themselves are the calculator's.

#include <cstdint>
#include <optional>

#include "core/terms/messages.h"

// The sums over the pairs as the calculator holds them.
struct PairSums {
    int64_t count;
    double sumx, sumx2, sumy, sumy2, sumxy;
};

// A sum with a term added, as the sums store it.
double Accumulated(double sum, long double term);

bool TooFewForMean(int64_t count);
bool TooFewForDeviation(int64_t count);

// The sample deviation of one variable from its sum and sum of squares, for a count of at
// least 2; none when no observations could have given these sums.
std::optional<double> SampleDeviation(int64_t count, double sum, double sumSquares);

// The factor from the sample deviation to the population deviation.
double PopulationScale(int64_t count);

// The least-squares line through the pairs, from the sums, or why there is none. The spreads
// are taken as n² times the (co)variances, so that no division rounds them.
struct LineFit {
    std::optional<MessageName> refusal;
    long double slope = 0, intercept = 0;
    std::optional<long double> r;  // none while all y are equal
    bool level = false;            // slope 0 up to rounding: no x gives another y
};
LineFit FitLine(const PairSums& sums);

// A value that a double holds as a finite number, so the display can show it.
bool Showable(long double value);
