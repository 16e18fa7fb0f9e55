// Angle and time conversions: H.MS notation to and from decimal hours (or degrees), and
// degrees to and from radians. The working values are extended; floor sees the value
// rounded to double, as the library function takes it. Only the result is rounded to double,
// so it is the double that typing its figure gives (0.0287 hours H.MS is the 0.0575 typed).

#include <cmath>

#include "core/engine/abacord.h"

namespace {

// Added before each floor so that a hair below a whole number (29.999999999999982 for 30)
// still counts as that number.
constexpr double Guard = 1e-10;

// The nine-digit degrees-to-radians factor, not the full pi/180.
constexpr double DegreeFactor = 0.017453293;

constexpr long double SixTenths = static_cast<long double>(0.6);

long double WholePart(long double value) {
    return std::floor(static_cast<double>(value + Guard));
}

// A negative value is converted as its magnitude and given its sign back, so that -1.30
// reads as minus one hour thirty and both directions stay inverse to each other. Minus zero
// is no negative value: it converts to zero.
template <typename Positive>
double SignSymmetric(double Opie, Positive positive) {
    return Opie < 0 ? -positive(-Opie) : positive(Opie);
}

double PositiveHMSToHour(double Opie) {
    const long double Opiesint = WholePart(Opie);
    const long double Opiesrem = Opie - Opiesint;
    const long double temp = Opiesrem * 100;
    const long double Opiesmins = WholePart(temp);
    const long double Opiessecs = (temp - Opiesmins) * 100;
    const long double Hour = (Opiesmins / 60 + Opiesint) + Opiessecs / 3600;
    return static_cast<double>(Hour);
}

double PositiveHourToHMS(double Opie) {
    const long double Opiesint = WholePart(Opie);
    const long double Opiesrem = Opie - Opiesint;
    const long double temp = Opiesrem * 10000;
    const long double minutes = temp * SixTenths / 100;
    const long double Opiesmins = WholePart(minutes);
    const long double Opiessecs = (minutes - Opiesmins) * 60;
    const long double convert = (Opiesmins / 100 + Opiesint) + Opiessecs / 10000;
    return static_cast<double>(convert);
}

}  // namespace

double TAbacord::HMSToHour(double Opie) {
    return SignSymmetric(Opie, PositiveHMSToHour);
}

double TAbacord::HourToHMS(double Opie) {
    return SignSymmetric(Opie, PositiveHourToHMS);
}

double TAbacord::ToRad(double Opie) {
    return static_cast<double>(static_cast<long double>(DegreeFactor) * Opie);
}

double TAbacord::ToHour(double Opie) {
    return static_cast<double>(static_cast<long double>(Opie) / DegreeFactor);
}

double TAbacord::ToHourRad(double Opie) {
    return static_cast<double>(static_cast<long double>(HMSToHour(Opie)) * DegreeFactor);
}
