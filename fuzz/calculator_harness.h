#pragma once
// What the fuzz targets that drive the whole calculator share: one Qt application on the
// offscreen platform for the run, and a fresh calculator for each input.

#include <memory>

#include "engine/abacord.h"

// Once, from LLVMFuzzerInitialize.
void StartOffscreenApplication();

// The calculator as a program run starts it, its keypad window built but not shown.
std::unique_ptr<TAbacord> FreshCalculator();

// Deletes what the input's windows left to be deleted later.
void FinishInput();
