#pragma once
// The window's menu bar, as the calculator changes it.

#include "platform/types.h"

// Enables or greys the item of the window's menu bar that sends this command; false when the
// window has no such item.
bool EnableMenuItem(HWND window, int command, bool enabled);
