#pragma once
// What must hold of the calculator and its recording panel between two keys, whatever keys
// came before. Each check returns the rule that is broken, or nullptr.

#include <vector>

#include "core/engine/abacord.h"
#include "fuzz/answering_panel.h"

// The calculator's state and what the panel shows of it: the display text, the display, the
// indicators, the modes the answered preferences set, X within range, an open entry worth
// its text, macro runs ended, every flash a picture key's, every message one a key can show.
const char* BrokenInvariant(TAbacord& calc, const AnsweringPanel& panel);

// Each register holds what the last Store answered for it stored, or else what it held before.
const char* BrokenRegisters(const double (&before)[20], const std::vector<StoreAnswer>& stores);

// True for the five keys drawn as pictures.
bool IsPictureKey(unsigned char key);
