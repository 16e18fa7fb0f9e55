#pragma once
// How long a typed key's pressed look is held, and who watches it.

#include <functional>

// A key typed shows its pressed look before it acts: the look reaches the screen with the next
// display frame and stays there for a short hold (the input router holds it). Input that comes
// meanwhile ends the hold at once; it waits until the key in hand is done and is then handled
// in the order it came. The length of that hold in milliseconds (tests set it to 0).
void SetPressedLookHold(int milliseconds);
// A pressed look drawn and released again at once (a macro's picture key): the screen shows
// whichever a frame falls on. Tells the watcher below.
void PressedLookDrawnAtOnce();

// Called once in every hold, while the pressed look is drawn: with onScreen true right after
// the frame that shows it has been presented, as the hold goes on; with false when the hold
// takes no time (a macro's key, input already waiting, a hold of 0 ms). None by default.
void SetPressedLookWatcher(std::function<void(bool onScreen)> watcher);
