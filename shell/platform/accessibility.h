#pragma once
// What screen readers and other assistive tools see of a window beyond its controls: keys
// that the window paints itself, and fixed names for labels whose text changes.

#include "shell/platform/types.h"

// Registers a key painted on a window's client area as an accessible button with its name,
// the keyboard key that also types it, and its rectangle in client pixels. An assistive
// tool's press sends the window a left-button press and then a release at the centre of the
// rectangle, so the key looks and acts as under a mouse click; the press runs from the event
// loop, after the tool's request has been answered. Registering a name again moves the key.
void AddAccessibleArea(HWND window, const char* name, const char* keyName, const RECT& rect);

// Gives a control a fixed accessible name. A label's text is then read as its value, so a
// display or an indicator keeps its name while its text changes.
void SetAccessibleName(HWND control, const char* name);
