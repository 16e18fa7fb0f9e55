#pragma once
// How every option and answer reads a whole number: decimal digits, with a sign or leading
// zeros if one likes ("07", "+7" and "7" are all seven), and nothing else.

#include <string>

// False when the text is no whole number, or one outside low to high.
bool ReadWholeNumber(const std::string& text, int low, int high, int& value);
