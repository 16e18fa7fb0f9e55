#pragma once
// One macro run from a fresh calculator, as the Run key runs a loaded file.

#include <cstdio>
#include <optional>
#include <string>

#include "cli/answers.h"
#include "core/engine/abacord.h"

// The calculator as a run left it.
struct MacroRunResult {
    TAbacordState state;             // the whole calculator, as the history takes it
    std::string display;             // the display text once the run is over
    long double typedValue = 0;      // what a number being typed is worth, as the next key takes it
    std::optional<FittedLine> line;  // the line through the pairs, while there is one
    int reports = 0;    // messages, Errors, keys ignored and dialogs cancelled during the run
    int readError = 0;  // the system's number for a read of the macro that failed, or 0
};

// Starts a calculator afresh in the given modes (as if set in the Preferences dialog) and runs
// the macro, closing it. Everything worth a word is reported on errors under the name.
MacroRunResult RunMacroAfresh(std::FILE* macro, const std::string& name, const Preferences& modes,
                              CommandLineAnswers& answers, std::FILE* errors);
