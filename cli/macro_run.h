#pragma once
// One macro file run from a fresh calculator, as the Run key runs a loaded file.

#include <cstdio>
#include <string>

#include "engine/panel.h"

struct MacroRunResult {
    std::string display;  // the display text once the run is over
    int messages = 0;     // message boxes shown during it
};

// Starts a calculator afresh in the given modes (as if set in the Preferences dialog), loads
// the file and presses Run. Messages and dialogs are reported on errors.
MacroRunResult RunMacroFile(const std::string& path, const Preferences& modes, std::FILE* errors);
