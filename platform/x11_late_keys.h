#pragma once
// X11: a key read after a closing window's native window was destroyed names a window Qt no
// longer knows, and Qt would drop it unread; it is readdressed, before Qt looks, to the window
// that has the keyboard now.

class LateKeys;

// Made once, for the life of the program.
LateKeys* NewX11LateKeys();
