#pragma once
// What the fuzz targets that drive the whole calculator share: one Qt application on the
// offscreen platform for the run, and a fresh calculator for each input.

#include <memory>

#include "shell/abacord_window.h"

// Once, from LLVMFuzzerInitialize.
void StartOffscreenApplication();

// The calculator as a program run starts it, its keypad window built but not shown.
std::unique_ptr<TAbacordWindow> FreshKeypad();

// The window of the keypad FreshKeypad made last.
HWND KeypadWindow();

// Deletes what the input's windows left to be deleted later.
void FinishInput();
