#pragma once
// A window that closes hands the keyboard back without losing a key. The window system
// goes on sending keys to a closing window until it has moved the keyboard focus: keys typed
// right after the closing key (within a millisecond or two on X11, a round trip of the
// compositor on Wayland) still come addressed to the window that is gone or going. Those keys
// are handed, in the order they came, to the window that gets the keyboard back, as if they
// had been typed there; a modal window opened meanwhile takes them instead.

class QWidget;

// Called as a window that has the keyboard starts to close (a modal window, a popup menu): from
// now on the keys that still come to it go to `back`, or to a modal window opened meanwhile.
void PassOnLateKeys(QWidget* closing, QWidget* back);

// Called as the modal window starts to close (at its closing key or click, before it hides):
// moves the keyboard to `back` at once, takes the window off the screen where the window
// system would otherwise keep it a while, and passes on the keys that still come to it.
void HandKeyboardBack(QWidget* closing, QWidget* back);

// Called once a modal window's loop has ended, before the window is destroyed: hands on the
// keys already taken in for it (they would be dropped with the window), in the order they
// came.
void PassOnKeysTakenInForClosedWindows();
