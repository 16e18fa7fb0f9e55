#pragma once
// One macro file run from a fresh calculator, as the Run key runs a loaded file.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/answers.h"
#include "engine/abacord.h"

// The statistics sums as the calculator holds them.
struct StatisticsSums {
    int64_t count = 0;
    double x = 0, x2 = 0, y = 0, y2 = 0, xy = 0;
};

// The calculator as a run left it.
struct MacroRunResult {
    std::string display;  // the display text once the run is over
    std::string typed;    // the number being typed, when the run ended in one
    Tstack stack{};
    double registers[20]{};
    StatisticsSums sums;
    std::optional<FittedLine> line;      // the line through the pairs, while there is one
    TDisplayMode displayMode = ISFIXED;  // how the display shows values at the end
    int16_t digits = 4;
    int reports = 0;  // messages, Errors, keys ignored and dialogs cancelled during the run
};

// Starts a calculator afresh in the given modes (as if set in the Preferences dialog), loads
// the file and presses Run. Everything worth a word is reported on errors under the name.
MacroRunResult RunMacroFile(const std::string& path, const std::string& name,
                            const Preferences& modes, DialogAnswers& answers, std::FILE* errors);
