#pragma once
// The display text of a value, made without touching the calculator: the calculator puts it
// into its entry buffer, and views that show other values as the display would use it as it is.

#include <cstdint>

#include "core/terms/modes.h"

// The display text needs up to 17 characters (a capped negative fixed form, a negative
// scientific form with nine digits and a three-digit exponent) and its terminator.
constexpr int NumberRoom = 18;

struct DisplayText {
    char text[NumberRoom];  // what the display shows, terminated
    int16_t negative;       // 1 when the value is shown with a minus sign
    TDisplayMode hold;      // SCIENTIFIC when the value's magnitude forces that form
};

// The value in the given format with `digits` decimals (1 to 9), as the display shows it.
DisplayText FormatDisplayText(double R, TDisplayMode displayMode, int16_t digits);

// The same, remembered: a value shown again in the same format is not formatted again.
const DisplayText& RememberedDisplayText(double R, TDisplayMode displayMode, int16_t digits);
