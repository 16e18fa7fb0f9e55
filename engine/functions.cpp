// The scientific function keys.

#include "engine/abacord.h"

// The handlers here have empty bodies, so Process goes straight on to ClosingSteps after them.
void TAbacord::Sqrt() {}
void TAbacord::Trig(unsigned char) {}
void TAbacord::Logarithm(unsigned char) {}
void TAbacord::Reciprocal() {}
void TAbacord::PercentKey() {}
void TAbacord::FactorialKey() {}
void TAbacord::HourKey() {}
void TAbacord::RadianKey() {}
