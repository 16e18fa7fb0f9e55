#pragma once
// The tape as a macro file the Run key reads: the steps of its actions from a line on, written
// with the key table's escapes, a line end for each ENTER.

#include <cstddef>
#include <string>
#include <vector>

#include "core/history/tape.h"

struct TapeMacro {
    std::string text;
    // Run on a fresh calculator, the macro leaves it as the actions did, then pressed ENTER
    // this many times more (the end of a macro file presses ENTER).
    int trailingEnters = 1;
    // Keys that open dialogs are written as those keys: their dialogs ask again.
    bool asksAgain = false;
    // Actions no macro can hold (a paste, a menu command), left out.
    std::vector<std::string> leftOut;
    // Actions whose keys do not do quite what they did (a picture key clicked over an
    // overflow), and lines broken because no ENTER came within a line's room: each such break
    // presses ENTER where the session did not.
    std::vector<std::string> notTheSame;
    int brokenLines = 0;

    // True when running it repeats the actions exactly (its dialogs answered alike).
    bool Exact() const { return leftOut.empty() && notTheSame.empty() && brokenLines == 0; }
};

// The done actions from this one on.
TapeMacro TapeAsMacro(const Tape& tape, size_t firstAction = 0);

// The note shown when the macro is saved: what it will do when run, and what it does not hold.
std::string SavedMacroNote(const TapeMacro& macro);
