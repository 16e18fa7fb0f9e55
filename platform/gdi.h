#pragma once
// Drawing services. A window's drawing goes onto a canvas the layer keeps for its client
// area: a paint request's context (BeginPaint) draws the window afresh, and a context taken
// outside painting (GetDC) draws at once, so that what it draws is on screen before the
// caller goes on (a key's pressed look, held and then released).

#include <functional>

#include "platform/types.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
};

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);

// Calls `then` from the event loop once what the window has drawn is on the screen.
void WhenOnScreen(HWND window, std::function<void()> then);

// A context for drawing at once outside painting; released before the caller returns.
HDC GetDC(HWND window);
void ReleaseDC(HWND window, HDC dc);

// A memory context to select a bitmap into, the source of StretchBlt.
HDC CreateCompatibleDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
void DeleteDC(HDC dc);

enum : unsigned { SRCCOPY = 0x00CC0020 };
// Copies the source rectangle of a memory context's bitmap onto dc, scaled to w x h.
bool StretchBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                unsigned rop);

enum : int { NULL_BRUSH = 5, LTGRAY_BRUSH = 1 };
HBRUSH CreateSolidBrush(COLORREF colour);
HGDIOBJ GetStockObject(int object);
void DeleteObject(HGDIOBJ object);

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
COLORREF SetTextColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
