#pragma once
// A window that closes gives the keyboard back at once, and no key typed meanwhile is lost on
// the way. Some Wayland compositors (weston with its closing fade) hand the keyboard to the
// next window only once a closing window is gone from the screen, and drop the keys typed in
// between; a window taken off the screen together with its destruction is gone at once, so
// the window below has the keyboard again for the next key. And Qt drops the keys that come
// for a surface it has destroyed: the keys the compositor sent the closing window before it
// learns of the closing are read in while the window still has its surface.

class QWidget;

// Reads in the keys (and every other event) the compositor has sent so far, and hands them on
// to the windows they are for; then takes the top-level window off the screen as Qt destroys
// it. On window systems where closing is already immediate it does nothing.
void TakeOffScreenNow(QWidget* window);
