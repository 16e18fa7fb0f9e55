#pragma once
// The whole calculator at one moment: the stack, the number being typed and its flags, the
// registers, the sums, the modes and formats, the macro file, and what the display and the
// indicators show. Taken before every action, so that undo can put it all back.

#include <cstdint>
#include <string>

#include "engine/abacord.h"
#include "history/shown_panel.h"

struct CalculatorState {
    // The calculator's globals.
    Tstack stack{};
    double registers[20]{};
    int16_t fix = 0;
    std::string fileName, stringToShow;
    char modeString[9]{}, dispString[9]{};
    TMode mode = DEG;
    TDisplayMode displayMode = ISFIXED, holdDisplayMode = ISFIXED;
    // The calculator object's own state.
    int16_t negative = 0, isOperator = 0, shf = 0, hyp = 0, loaded = 0;
    TLastKey lastKey = ON;
    char number[NumberRoom]{};
    double sums[11]{};  // sumx, sumx2, sumy, sumy2, sumxy, the means and the deviations
    int64_t sumCount = 0;
    // The screen.
    ShownTexts shown;

    static CalculatorState Of(const TAbacord& calc, const ShownPanel& panel);
    // Puts the calculator back as it was and shows it so through the panel.
    void Restore(TAbacord& calc, ShownPanel& panel) const;

    // Values compared by their bits: a value that is not a number equals itself.
    bool operator==(const CalculatorState& other) const;
};
