// Drawing services on Qt.

#include "shell/platform/gdi.h"

#include <QColor>

#include "shell/platform/window_objects.h"

struct HBRUSH__ {
    QColor colour;
    bool hollow = false;
    bool stock = false;
};

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto* brush = new HBRUSH__;
    brush->colour = QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    return brush;
}

HGDIOBJ GetStockObject(int object) {
    static HBRUSH__ nullBrush{QColor(), true, true};
    static HBRUSH__ lightGrey{QColor(192, 192, 192), false, true};
    switch (object) {
        case NULL_BRUSH: return &nullBrush;
        case LTGRAY_BRUSH: return &lightGrey;
        default: return nullptr;
    }
}

void DeleteObject(HGDIOBJ object) {
    auto* brush = static_cast<HBRUSH__*>(object);
    if (brush != nullptr && !brush->stock) delete brush;
}

HDC BeginPaint(HWND, PAINTSTRUCT* paint) {
    if (paint != nullptr) paint->hdc = nullptr;
    return nullptr;
}
void EndPaint(HWND, const PAINTSTRUCT*) {}
HDC GetDC(HWND) {
    return nullptr;
}
void ReleaseDC(HWND, HDC) {}
HDC CreateCompatibleDC(HDC) {
    return nullptr;
}
HGDIOBJ SelectObject(HDC, HGDIOBJ) {
    return nullptr;
}
void DeleteDC(HDC) {}
bool StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, unsigned) {
    return false;
}
COLORREF SetTextColor(HDC, COLORREF) {
    return 0;
}
int SetBkMode(HDC, int) {
    return OPAQUE;
}
