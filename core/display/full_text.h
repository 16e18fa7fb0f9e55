#pragma once
// A value in full, as text: the shortest text that reads back as the very same value. The
// calculator reads text as a double (typing, Paste), so a stack value that a double holds is
// written as that double ("0.1", not the 21 digits of the double 0.1 in extended precision);
// any other extended value gets the digits that tell it from its neighbours in extended
// precision. At most 29 characters: a sign, 21 digits, a point and a five-character exponent.

#include <string>

std::string FullValueText(double value);
std::string FullValueText(long double value);
