// Drawing services on Qt: contexts on a window's canvas and memory contexts holding a bitmap.

#include "shell/platform/gdi.h"

#include <QPainter>

#include "shell/platform/gdi_objects.h"
#include "shell/platform/window_objects.h"

namespace {

std::function<void(const StretchBltRecord&)> StretchBltObserver;

ClientArea* ClientAreaOf(HWND window) {
    if (window == nullptr || !window->isClientArea || window->owner == nullptr) return nullptr;
    return window->owner->client;
}

}  // namespace

void ObserveStretchBlt(std::function<void(const StretchBltRecord&)> observer) {
    StretchBltObserver = std::move(observer);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto* brush = new HBRUSH__;
    // A COLORREF holds red in its lowest byte: 0x00C08040 gives red 64, green 128 and blue 192.
    brush->colour = QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    return brush;
}

HGDIOBJ GetStockObject(int object) {
    // Shared by every caller; the last field, stock, keeps DeleteObject from freeing these static
    // objects.
    static HBRUSH__ nullBrush{QColor(), true, true};
    static HBRUSH__ lightGrey{QColor(192, 192, 192), false, true};
    switch (object) {
        case NULL_BRUSH: return &nullBrush;
        case LTGRAY_BRUSH: return &lightGrey;
        default: return nullptr;
    }
}

void DeleteObject(HGDIOBJ object) {
    // Bitmaps stay loaded for the whole run; only brushes are ever deleted.
    if (object == nullptr || IsLoadedBitmap(object)) return;
    // The handle carries no type, so whatever is not a loaded bitmap is taken for a brush; pass no
    // context here.
    auto* brush = static_cast<HBRUSH__*>(object);
    if (!brush->stock) delete brush;
}

// The canvas is erased first and atOnce stays false, so the drawings gather on the canvas and
// EndPaint shows them in one go.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    HDC dc = nullptr;
    if (ClientArea* client = ClientAreaOf(window)) {
        client->Erase(DialogBackground(window->owner));
        dc = new HDC__;
        dc->window = client;
    }
    if (paint != nullptr) paint->hdc = dc;
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint == nullptr || paint->hdc == nullptr) return;
    // The window pointer goes null if the client area was destroyed since BeginPaint; the context
    // is still deleted.
    if (paint->hdc->window) paint->hdc->window->FlushCanvas(paint->hdc->window->rect());
    delete paint->hdc;
}

HDC GetDC(HWND window) {
    ClientArea* client = ClientAreaOf(window);
    if (client == nullptr) return nullptr;
    auto* dc = new HDC__;
    dc->window = client;
    dc->atOnce = true;
    return dc;
}

void ReleaseDC(HWND, HDC dc) {
    delete dc;
}

HDC CreateCompatibleDC(HDC) {
    return new HDC__;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Memory contexts hold bitmaps; nothing else is ever selected into a context here.
    if (dc == nullptr || !IsLoadedBitmap(object)) return nullptr;
    // Null on the first selection. The context only points at the bitmap, so deleting the context
    // leaves the bitmap loaded.
    HBITMAP previous = dc->selected;
    dc->selected = static_cast<HBITMAP>(object);
    return previous;
}

void DeleteDC(HDC dc) {
    delete dc;
}

bool StretchBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                unsigned rop) {
    if (rop != SRCCOPY || dc == nullptr || !dc->window || source == nullptr ||
        source->selected == nullptr) {
        return false;
    }
    const QRect target(x, y, w, h);
    {
        // The block ends the painter before the observer or FlushCanvas can use the canvas.
        QPainter painter(&dc->window->Canvas());
        // Nearest pixels, as the old copy did: the pictures stay crisp at any scale.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The target is in client pixels: at a ratio of 2, a width of 32 fills 64 device pixels of
        // the canvas.
        painter.drawImage(target, source->selected->image, QRect(sx, sy, sw, sh));
    }
    if (StretchBltObserver) {
        // The right and bottom edges lie one past the last pixel: x 10 and w 32 give 42.
        RECT destination{static_cast<int16_t>(x), static_cast<int16_t>(y),
                         static_cast<int16_t>(x + w), static_cast<int16_t>(y + h)};
        StretchBltObserver({source->selected, destination, sw, sh});
    }
    if (dc->atOnce) dc->window->FlushCanvas(target);
    return true;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    if (dc == nullptr) return 0;
    const COLORREF previous = dc->textColour;
    dc->textColour = colour;
    // Tells black set on purpose from the initial 0.
    dc->textColourSet = true;
    return previous;
}

int SetBkMode(HDC dc, int mode) {
    if (dc == nullptr) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}
