#pragma once
// A window that closes gives the keyboard back at once. Some Wayland compositors (weston with
// its closing fade) hand the keyboard to the next window only once a closing window is gone
// from the screen, and drop the keys typed in between; a window taken off the screen before it
// is destroyed is gone at once, so the window below has the keyboard again for the next key.

class QWidget;

// Takes the top-level window off the screen now; on window systems where closing is already
// immediate it does nothing.
void TakeOffScreenNow(QWidget* window);
