#pragma once
// A slow second formatter of the display text, written from the formatting rules with exact
// decimal arithmetic on the double's binary value instead of the C library's conversions.
// The tests and the fuzz target hold SetDisplay to it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/abacord.h"

struct DisplayOutcome {
    std::string text;   // Number
    TDisplayMode hold;  // HoldDisplayMode
    int16_t negative;   // Negative
};

// Every outcome the rules allow for SetDisplay(value) with that FIX and DisplayMode: one,
// or two where a value rounded to 10^-fix may come out in either form.
std::vector<DisplayOutcome> ReferenceDisplay(double value, int fix, TDisplayMode mode);
