#pragma once
// A value in full as --full prints it: the digits that tell it from its neighbours, written
// out with no exponent, so that bc, awk and a script's own reader take it as it stands
// ("50000000", not "5e+07"). A stack value that a double holds is written as that double, as
// the Stack window copies it.

#include <string>

std::string PlainNumberText(double value);
std::string PlainNumberText(long double value);
