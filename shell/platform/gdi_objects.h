#pragma once
// The layer's side of the drawing handles (Qt). Only shell/platform and tests include this.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <functional>

#include "shell/platform/gdi.h"

class ClientArea;

struct HBRUSH__ {
    QColor colour;
    bool hollow = false;  // the null brush: nothing is filled, what lies behind shows
    bool stock = false;   // never deleted
};

struct HBITMAP__ {
    QImage image;
};

// A drawing context: on a window's canvas (window set), or a memory context holding the
// bitmap selected into it. A control's colour context only records what is set on it.
struct HDC__ {
    QPointer<ClientArea> window;
    bool atOnce = false;  // a GetDC context: each drawing reaches the screen before returning
    HBITMAP selected = nullptr;
    bool textColourSet = false;
    COLORREF textColour = 0;
    int bkMode = OPAQUE;
};

// What one StretchBlt put on a window: the bitmap, where it went and how much of it.
struct StretchBltRecord {
    HBITMAP bitmap = nullptr;
    RECT destination;
    int sourceWidth = 0;
    int sourceHeight = 0;
};
// Tells the observer of every StretchBlt onto a window (tests watch the drawing with it);
// an empty function stops it.
void ObserveStretchBlt(std::function<void(const StretchBltRecord&)> observer);

// True for a handle LoadBitmap gave out.
bool IsLoadedBitmap(const void* object);
