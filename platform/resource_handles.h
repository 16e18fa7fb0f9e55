#pragma once
// The program's pictures, icons and cursors by name, as handles the calculator does not test.

#include "platform/types.h"

HBITMAP LoadBitmap(const char* name);
HICON LoadIcon(const char* name);
// A system cursor by name ("HAND": a pointing hand); SetCursor makes it the pointer shape
// until the pointer next moves.
HCURSOR LoadCursor(const char* name);
void SetCursor(HCURSOR cursor);
