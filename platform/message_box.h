#pragma once
// The old system's message box.

#include "platform/types.h"

// A modal message box owned by the window (or the active window), OK only, with one icon.
// Returns IDOK once it is closed.
int MessageBox(HWND owner, const char* text, const char* caption, unsigned style);
