#pragma once
// What screen readers and other assistive tools see of a window beyond its controls: keys
// that the window paints itself, what the labels whose text changes are for, and quiet
// stretches while a macro runs.

#include "platform/types.h"

// Registers a key painted on a window's client area as an accessible button with its name,
// the keyboard key that also types it, and its rectangle in client pixels. An assistive
// tool's press sends the window a left-button press and then a release at the centre of the
// rectangle, so the key looks and acts as under a mouse click; the press runs from the event
// loop, after the tool's request has been answered. Registering a name again moves the key.
void AddAccessibleArea(HWND window, const char* name, const char* keyName, const RECT& rect);

// Says what a static control is for ("Display", "Shift"): its accessible description. Its
// name and its text stay what it shows, so a reader hears the number itself, and a blank
// indicator reads as empty rather than as what it is for.
void SetAccessibleDescription(HWND control, const char* description);

// Between these, a label whose text changes tells assistive tools about it at most once a
// second, and once more with its final text at the end, so that a macro of thousands of keys
// does not flood them. Calls nest; the outermost end sends what is left.
void BeginAccessibleBurst();
void EndAccessibleBurst();

// One burst for as long as this lives; the macro runner keeps one for a run.
class AccessibleBurst {
  public:
    AccessibleBurst() { BeginAccessibleBurst(); }
    ~AccessibleBurst() { EndAccessibleBurst(); }
    AccessibleBurst(const AccessibleBurst&) = delete;
    AccessibleBurst& operator=(const AccessibleBurst&) = delete;
};
