// Two-variable statistics: the sums over (x, y) pairs, Σ+ and Σ−, and the queries of the
// statistics menu.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/abacord.h"
#include "engine/messages.h"

namespace {

double Accumulated(double sum, long double term) {
    return static_cast<double>(sum + term);
}

bool TooFewForMean(int64_t count) {
    return count < 1;
}

bool TooFewForDeviation(int64_t count) {
    return static_cast<double>(count) < 1.9;
}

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
        const long double roundingBound = 2 * n * DBL_EPSILON * (n * std::fabs(S2) + S1 * S1);
        if (-spread > roundingBound) return std::nullopt;
        spread = 0;
    }
    return std::sqrt(static_cast<double>(spread / (n * (n - 1))));
}

double PopulationScale(int64_t count) {
    const double n = static_cast<double>(count);
    return std::sqrt((n - 1) / n);
}

}  // namespace

void TAbacord::SigP() {
    TakeEntry();
    Accumulate(1);
}

void TAbacord::SigM() {
    TakeEntry();
    Accumulate(-1);
}

// A pair that would turn a sum into an infinity (or not a number) would spoil the sums for
// good; it is refused as any other overflow is, and the sums stay as they were. Any other
// pair counts, even one beyond the display's range: its square still fits a sum.
void TAbacord::Accumulate(int sign) {
    const long double x = stack.X;
    const long double y = stack.Z;
    const double sums[] = {Accumulated(sumx, sign * x), Accumulated(sumx2, sign * (x * x)),
                           Accumulated(sumy, sign * y), Accumulated(sumy2, sign * (y * y)),
                           Accumulated(sumxy, sign * (x * y))};
    if (!std::all_of(std::begin(sums), std::end(sums),
                     [](double sum) { return std::isfinite(sum); })) {
        Error(ErrorCause::SumsOverflow);
        UpdateDisplay();
        return;
    }
    sumx = sums[0];
    sumx2 = sums[1];
    sumy = sums[2];
    sumy2 = sums[3];
    sumxy = sums[4];
    sumcount += sign;
    SetDisplay(static_cast<double>(sumcount));
    LastKey = ON;
    IsOperator = 0;
    UpdateDisplay();
}

void TAbacord::ShowStatistic(double value) {
    // Over a number being typed the value takes the typed number's place as a result, lifted
    // as a recalled register is: the next digit starts a new number instead of extending it.
    if (LastKey == OFF) {
        stackUp();
        stack.X = value;
        stack.Y = stack.X;
        LastKey = ON;
    }
    SetDisplay(value);
    UpdateDisplay();
}

void TAbacord::CMSumCt() {
    ShowStatistic(static_cast<double>(sumcount));
}

void TAbacord::CMSumx() {
    ShowStatistic(sumx);
}

void TAbacord::CMSumx2() {
    ShowStatistic(sumx2);
}

void TAbacord::CMSumy() {
    ShowStatistic(sumy);
}

void TAbacord::CMSumy2() {
    ShowStatistic(sumy2);
}

void TAbacord::CMSumxy() {
    ShowStatistic(sumxy);
}

void TAbacord::CMMeanx() {
    if (TooFewForMean(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    meanx = sumx / static_cast<double>(sumcount);
    ShowStatistic(meanx);
}

void TAbacord::CMMeany() {
    if (TooFewForMean(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    meany = sumy / static_cast<double>(sumcount);
    ShowStatistic(meany);
}

void TAbacord::CMSDevN1x() {
    if (TooFewForDeviation(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    const std::optional<double> sample = SampleDeviation(sumcount, sumx, sumx2);
    if (!sample) return ShowMessage(panel, MessageName::InconsistentSums);
    sdevn1x = *sample;
    ShowStatistic(sdevn1x);
}

void TAbacord::CMSDevNx() {
    if (TooFewForDeviation(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    const std::optional<double> sample = SampleDeviation(sumcount, sumx, sumx2);
    if (!sample) return ShowMessage(panel, MessageName::InconsistentSums);
    sdevnx = PopulationScale(sumcount) * *sample;
    ShowStatistic(sdevnx);
}

void TAbacord::CMSDevN1y() {
    if (TooFewForDeviation(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    const std::optional<double> sample = SampleDeviation(sumcount, sumy, sumy2);
    if (!sample) return ShowMessage(panel, MessageName::InconsistentSums);
    sdevn1y = *sample;
    ShowStatistic(sdevn1y);
}

void TAbacord::CMSDevNy() {
    if (TooFewForDeviation(sumcount)) return ShowMessage(panel, MessageName::TooFewObservations);
    const std::optional<double> sample = SampleDeviation(sumcount, sumy, sumy2);
    if (!sample) return ShowMessage(panel, MessageName::InconsistentSums);
    sdevny = PopulationScale(sumcount) * *sample;
    ShowStatistic(sdevny);
}
