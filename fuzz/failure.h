#pragma once
// How a fuzz target reports a broken check: what broke, what led there, and the calculator's
// state; then it aborts, so libFuzzer keeps the input.

#include <string>

#include "core/engine/abacord.h"

[[noreturn]] void FailAfterKeys(const char* what, const std::string& keys, const TAbacord& calc);
[[noreturn]] void FailAfterRun(const char* what, const TAbacord& calc);
