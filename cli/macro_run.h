#pragma once
// One macro run from a fresh calculator, as the Run key runs a loaded file.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/answers.h"
#include "core/engine/abacord.h"

// The statistics sums as the calculator holds them.
struct StatisticsSums {
    int64_t count = 0;
    double x = 0, x2 = 0, y = 0, y2 = 0, xy = 0;
};

// The calculator as a run left it.
struct MacroRunResult {
    std::string display;         // the display text once the run is over
    std::string typed;           // the number being typed, when the run ended in one
    long double typedValue = 0;  // what it is worth, as the next key would take it
    Tstack stack{};
    double registers[20]{};
    StatisticsSums sums;
    std::optional<FittedLine> line;      // the line through the pairs, while there is one
    TDisplayMode displayMode = ISFIXED;  // how the display shows values at the end
    int16_t digits = 4;
    int reports = 0;    // messages, Errors, keys ignored and dialogs cancelled during the run
    int readError = 0;  // the system's number for a read of the macro that failed, or 0
};

// Starts a calculator afresh in the given modes (as if set in the Preferences dialog) and runs
// the macro, closing it. Everything worth a word is reported on errors under the name.
MacroRunResult RunMacroAfresh(std::FILE* macro, const std::string& name, const Preferences& modes,
                              DialogAnswers& answers, std::FILE* errors);
