// Angle and time conversions.

#include "engine/abacord.h"

// Returns Opie unchanged, as the other four conversions do; neither the stack nor Mode is
// consulted.
double TAbacord::HMSToHour(double Opie) {
    return Opie;
}
double TAbacord::HourToHMS(double Opie) {
    return Opie;
}
double TAbacord::ToRad(double Opie) {
    return Opie;
}
double TAbacord::ToHour(double Opie) {
    return Opie;
}
double TAbacord::ToHourRad(double Opie) {
    return Opie;
}
