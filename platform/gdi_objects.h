#pragma once
// The layer's side of the drawing handles (Qt). Only platform and tests include this.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

#include "platform/gdi.h"

class ClientArea;

struct HBRUSH__ {
    QColor colour;
    bool hollow = false;  // the null brush: nothing is filled, what lies behind shows
    bool stock = false;   // never deleted
};

// A picture: its design size, one pixel to a client pixel, and the resource file of that
// drawing; its outline, for other scales, lies beside it as NAME.svg.
struct HBITMAP__ {
    QSize size;
    QString file;
    QImage design;  // the picture as read, at its design size
    // The drawing last made ready for a device-pixel ratio, at that ratio's size.
    double readyRatio = 0;
    QImage ready;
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

// What one StretchBlt put on a window: the bitmap, where it went and how much of it, and the
// size in pixels of the drawing of it that was copied (the design size times the scale).
struct StretchBltRecord {
    HBITMAP bitmap = nullptr;
    RECT destination;
    int sourceWidth = 0;
    int sourceHeight = 0;
    QSize picture;
};
// Tells the observer of every StretchBlt onto a window (tests watch the drawing with it);
// an empty function stops it.
void ObserveStretchBlt(std::function<void(const StretchBltRecord&)> observer);

// True for a handle LoadBitmap gave out.
bool IsLoadedBitmap(const void* object);

// The picture at a device-pixel ratio: the drawing Qt picks for it (the next larger one where
// there is none at that ratio), resampled to the size the ratio asks for where it differs.
const QImage& PictureAtRatio(HBITMAP bitmap, double ratio);
