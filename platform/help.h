#pragma once
// The help viewer.

#include "platform/types.h"

// Starts the help viewer on a help file of the program with HELP_INDEX or HELP_HELPONHELP.
bool WinHelp(HWND window, const char* helpFile, unsigned command, uintptr_t data);
