// The statistics keys: Σ+ and Σ−, and the queries of the statistics menu.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/engine/abacord.h"
#include "core/stats/statistics.h"
#include "core/terms/messages.h"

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
    const LineFit fit = FitLine(Sums());
    if (fit.refusal || !Showable(fit.slope) || !Showable(fit.intercept)) return std::nullopt;
    FittedLine line{static_cast<double>(fit.slope), static_cast<double>(fit.intercept),
                    std::nullopt};
    if (fit.r) line.r = static_cast<double>(*fit.r);
    return line;
}

void TAbacord::CMSlope() {
    const LineFit fit = FitLine(Sums());
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.slope);
}

void TAbacord::CMIntercept() {
    const LineFit fit = FitLine(Sums());
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.intercept);
}

void TAbacord::CMCorrelation() {
    const LineFit fit = FitLine(Sums());
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    if (!fit.r) return ShowMessage(panel, MessageName::AllYEqual);
    ShowLineStatistic(*fit.r);
}

void TAbacord::CMEstimateY() {
    const LineFit fit = FitLine(Sums());
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    ShowLineStatistic(fit.intercept + fit.slope * XAsEntered());
}

void TAbacord::CMEstimateX() {
    const LineFit fit = FitLine(Sums());
    if (fit.refusal) return ShowMessage(panel, *fit.refusal);
    if (fit.level) return ShowMessage(panel, MessageName::LevelLine);
    ShowLineStatistic((XAsEntered() - fit.intercept) / fit.slope);
}
