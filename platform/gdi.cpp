// Drawing services on Qt: contexts on a window's canvas and memory contexts holding a bitmap.

#include "platform/gdi.h"

#include <QPainter>

#include "platform/device_pixels.h"
#include "platform/gdi_objects.h"
#include "platform/window_objects.h"

namespace {

// Drawing on a window ends up on the canvas its client area keeps, and the kind of context decides
// when that canvas is flushed. A BeginPaint context gathers its drawing until EndPaint flushes the
// whole area, while a GetDC context flushes after each StretchBlt. The picture comes from a memory
// context, so SelectObject must have put a loaded bitmap into it first. Contexts are heap objects,
// freed by EndPaint, ReleaseDC or DeleteDC.
std::function<void(const StretchBltRecord&)> StretchBltObserver;

// Null unless the handle is an owned client area; callers then draw nothing.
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
    // The lowest byte is red: 0x00C08040 gives red 0x40, green 0x80 and blue 0xC0.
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
    // Bitmaps stay loaded for the whole run; only brushes are ever deleted.
    if (object == nullptr || IsLoadedBitmap(object)) return;
    // Whatever is not a loaded bitmap is taken for a brush here, so a context must go to DeleteDC
    // instead. Stock brushes are shared statics and must not be freed.
    auto* brush = static_cast<HBRUSH__*>(object);
    if (!brush->stock) delete brush;
}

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
    // The context's window pointer clears itself if the widget is destroyed during the paint; the
    // context is still freed.
    if (paint->hdc->window) paint->hdc->window->FlushCanvas(paint->hdc->window->rect());
    delete paint->hdc;
}

void WhenOnScreen(HWND window, std::function<void()> then) {
    // Without a client area, the callback is dropped and never runs.
    if (ClientArea* client = ClientAreaOf(window)) client->WhenOnScreen(std::move(then));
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
    const HBITMAP bitmap = source->selected;
    QImage& canvas = dc->window->Canvas();
    const double ratio = canvas.devicePixelRatio();
    // Whole device pixels, counted as the mouse counts them, so that a click lands where the
    // picture is.
    const int left = DeviceEdge(x, ratio), top = DeviceEdge(y, ratio);
    // Both edges are converted and then subtracted, so pictures that adjoin in client pixels share
    // a device edge, with no gap or overlap. Dividing by the ratio returns to the painter's
    // logical units.
    const QRectF device(left / ratio, top / ratio, (DeviceEdge(x + w, ratio) - left) / ratio,
                        (DeviceEdge(y + h, ratio) - top) / ratio);
    const QImage& picture = PictureAtRatio(bitmap, ratio);
    // Source coordinates count design pixels. If a design 40 wide has a picture 60 wide, across is
    // 1.5 and sx 10 reads from pixel 15.
    const double across = static_cast<double>(picture.width()) / bitmap->size.width();
    const double down = static_cast<double>(picture.height()) / bitmap->size.height();
    {
        // The block ends the painter before the observer runs and the canvas is flushed.
        QPainter painter(&canvas);
        // Nearest pixels, as the old copy did: a picture stretched beyond its drawing stays
        // crisp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(device, picture, QRectF(sx * across, sy * down, sw * across, sh * down));
    }
    if (StretchBltObserver) {
        RECT destination{static_cast<int16_t>(x), static_cast<int16_t>(y),
                         static_cast<int16_t>(x + w), static_cast<int16_t>(y + h)};
        StretchBltObserver({bitmap, destination, sw, sh, picture.size()});
    }
    if (dc->atOnce) dc->window->FlushCanvas(QRect(x, y, w, h));
    return true;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    if (dc == nullptr) return 0;
    const COLORREF previous = dc->textColour;
    dc->textColour = colour;
    // The flag tells black that was set (0) from a colour never set, which is also 0.
    dc->textColourSet = true;
    return previous;
}

int SetBkMode(HDC dc, int mode) {
    if (dc == nullptr) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}
