#pragma once
// The five picture keys, one row each: where they lie in the design space, their pictures,
// their key codes and the operation a mouse click on them calls. Layout, painting, the flash
// of a typed key, mouse tracking and accessibility all take the keys from here.

#include <cstdint>

#include "core/engine/abacord.h"
#include "shell/abacord_window.h"

struct BitmapKey {
    RECT TAbacordWindow::*rect;
    int16_t x, y;           // top left in the design space
    int16_t width, height;  // the design size, also the picture's own size
    HBITMAP TAbacordWindow::*released;
    HBITMAP TAbacordWindow::*pressed;
    const char* releasedName;  // the pictures' resource names
    const char* pressedName;
    unsigned char code;
    void (TAbacord::*operation)();
    const char* accessibleName;  // what a screen reader calls it
    const char* keyboardKey;     // the key that types it
};

// In the order a press tests them.
extern const BitmapKey BitmapKeys[5];

// The picture key with this code, or nullptr.
const BitmapKey* BitmapKeyOf(unsigned char code);
