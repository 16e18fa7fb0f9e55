#pragma once
// The display text of a value, made without touching the calculator: SetDisplay puts it into
// the entry buffer, and views that show other values as the display would use it as it is.

#include <cstdint>

#include "engine/abacord.h"

struct DisplayText {
    char text[NumberRoom];  // what the display shows, terminated
    int16_t negative;       // 1 when the value is shown with a minus sign
    TDisplayMode hold;      // SCIENTIFIC when the value's magnitude forces that form
};

// The value in the given format with `digits` decimals (1 to 9), as the display shows it.
DisplayText FormatDisplayText(double R, TDisplayMode displayMode, int16_t digits);
