#pragma once
// Wayland: a closing window leaves the screen at once, and the keys the compositor sends it
// meanwhile are not lost. Some compositors (weston with its closing fade) hand the keyboard to
// the next window only once a closing window is gone from the screen, and drop the keys typed
// in between; a window taken off the screen together with its destruction is gone at once. Qt
// drops the keys that come for a surface it has destroyed: the keys the compositor sent the
// closing window before it learns of the closing are read in while the window still has its
// surface, and those it sends after, until it moves the keyboard on, are heard by a keyboard of
// our own on the same seat and handed on as Qt would have made them.

class LateKeys;

// Made once, for the life of the program.
LateKeys* NewWaylandLateKeys();
