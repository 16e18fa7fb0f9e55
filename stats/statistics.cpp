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

// The largest error the rounding of the stored sums can put into n·S2 − S1², the spread of
// a variable times n².
long double RoundingBound(long double n, long double S1, long double S2) {
    return 2 * n * DBL_EPSILON * (n * std::fabs(S2) + S1 * S1);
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
        if (-spread > RoundingBound(n, S1, S2)) return std::nullopt;
        spread = 0;
    }
    return std::sqrt(static_cast<double>(spread / (n * (n - 1))));
}

// The least-squares line through the pairs, from the sums, or why there is none. The spreads
// are taken as n² times the (co)variances, so that no division rounds them.
struct LineFit {
    std::optional<MessageName> refusal;
    long double slope = 0, intercept = 0;
    std::optional<long double> r;  // none while all y are equal
    bool level = false;            // slope 0 up to rounding: no x gives another y
};

LineFit Refused(MessageName why) {
    LineFit fit;
    fit.refusal = why;
    return fit;
}

LineFit FitLine(const TAbacord& calc) {
    if (TooFewForDeviation(calc.sumcount)) return Refused(MessageName::TooFewObservations);
    const long double n = static_cast<long double>(calc.sumcount);
    const long double Sx = calc.sumx, Sy = calc.sumy;
    const long double spreadX = n * calc.sumx2 - Sx * Sx;
    const long double spreadY = n * calc.sumy2 - Sy * Sy;
    const long double spreadXY = n * calc.sumxy - Sx * Sy;
    // A spread within the rounding of the sums is no spread: dividing by it would give noise.
    const long double boundX = RoundingBound(n, Sx, calc.sumx2);
    const long double boundY = RoundingBound(n, Sy, calc.sumy2);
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

void TAbacord::ShowLineStatistic(long double value) {
    if (!Showable(value)) return ShowMessage(panel, MessageName::LineBeyondRange);
    ShowStatistic(static_cast<double>(value));
}

// Read without taking it, so that a refused estimate leaves the entry as it was.
long double TAbacord::XAsEntered() {
    long double x = stack.X;
    if (LastKey == OFF) ConvertToDouble(x);
    return x;
}

std::optional<FittedLine> TAbacord::Line() const {
    const LineFit fit = FitLine(*this);
    if (fit.refusal || !Showable(fit.slope) || !Showable(fit.intercept)) return std::nullopt;
    FittedLine line{static_cast<double>(fit.slope), static_cast<double>(fit.intercept),
                    std::nullopt};
    if (fit.r) line.r = static_cast<double>(*fit.r);
    return line;
}

void TAbacord::CMSlope() {
    const LineFit fit = FitLine(*this);
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.slope);
}

void TAbacord::CMIntercept() {
    const LineFit fit = FitLine(*this);
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.intercept);
}

void TAbacord::CMCorrelation() {
    const LineFit fit = FitLine(*this);
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    if (!fit.r) return ShowMessage(panel, MessageName::AllYEqual);
    ShowLineStatistic(*fit.r);
}

void TAbacord::CMEstimateY() {
    const LineFit fit = FitLine(*this);
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.intercept + fit.slope * XAsEntered());
}

void TAbacord::CMEstimateX() {
    const LineFit fit = FitLine(*this);
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    if (fit.level) return ShowMessage(panel, MessageName::LevelLine);
    ShowLineStatistic((XAsEntered() - fit.intercept) / fit.slope);
}
