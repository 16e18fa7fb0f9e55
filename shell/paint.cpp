// Painting the keypad: the legend strips, the picture keys and the controls' colours.

#include "core/terms/keys.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/pressed_look.h"
#include "platform/unattended_run.h"
#include "shell/abacord_window.h"
#include "shell/bitmap_keys.h"

int16_t tripped = 0;

void TAbacordWindow::DrawBMP(HDC DC, int X, int Y, int width, int height, HBITMAP BitMap) {
    RECT client;
    GetClientRect(HWindow, &client);
    const double conx = static_cast<double>(client.right) / MY_X;
    const double cony = static_cast<double>(client.bottom) / MY_Y;
    bool MadeDC = false;
    if (DC == nullptr) {
        DC = GetDC(HWindow);
        MadeDC = true;
    }
    HDC MemDC = CreateCompatibleDC(DC);
    SelectObject(MemDC, BitMap);
    StretchBlt(DC, X, Y, static_cast<int>(width * conx), static_cast<int>(height * cony), MemDC, 0,
               0, width, height, SRCCOPY);
    DeleteDC(MemDC);
    if (MadeDC) ReleaseDC(HWindow, DC);
}

// A typed key's press is held before the key runs (Push); here it is drawn pressed and
// released at once. In a macro run, a press that no frame would show is not drawn at all:
// drawn pressed and released again, the key would look just as it does.
void TAbacordWindow::FlashBitmapKey(const RECT& rect, int width, int height, HBITMAP pressed,
                                    HBITMAP released) {
    if (UnattendedRun::NothingShowsNow()) return;
    HDC DC = GetDC(HWindow);
    DrawBMP(DC, rect.left, rect.top, width, height, pressed);
    PressedLookDrawnAtOnce();
    DrawBMP(DC, rect.left, rect.top, width, height, released);
    ReleaseDC(HWindow, DC);
}

void TAbacordWindow::WMPaint(TMessage&) {
    PAINTSTRUCT ps;
    HDC PaintDC = BeginPaint(HWindow, &ps);
    RECT client;
    GetClientRect(HWindow, &client);
    const double cony = static_cast<double>(client.bottom) / MY_Y;
    // The strips are pictures 288 wide of which 280 show.
    DrawBMP(PaintDC, 0, static_cast<int>(cony * 146), 280, 15, upline);
    DrawBMP(PaintDC, 0, static_cast<int>(cony * 188), 280, 15, dnline);
    for (const BitmapKey& key : BitmapKeys) {
        const RECT& rect = this->*key.rect;
        DrawBMP(PaintDC, rect.left, rect.top, key.width, key.height, this->*key.released);
    }
    EndPaint(HWindow, &ps);
    if (tripped == 0) {
        tripped = 1;
        // The About box greets the user once, over the keypad as first shown.
        WhenOnScreen(HWindow, [this] { calc.Process(KeyCode::About); });
    }
}

void TAbacordWindow::WMControlColor(TMessage& Msg) {
    HDC DC = reinterpret_cast<HDC>(Msg.WParam);
    switch (Msg.LP.Hi) {
        case CTLCOLOR_BTN:
            Msg.Result = reinterpret_cast<intptr_t>(GetStockObject(NULL_BRUSH));
            break;
        case CTLCOLOR_DLG:
            SetBkMode(DC, TRANSPARENT);
            Msg.Result = reinterpret_cast<intptr_t>(Brush);
            break;
        case CTLCOLOR_STATIC:
            SetTextColor(DC, RGB(0, 0, 0));
            SetBkMode(DC, TRANSPARENT);
            Msg.Result = reinterpret_cast<intptr_t>(GetStockObject(LTGRAY_BRUSH));
            break;
        default: Msg.Result = 0; break;  // no brush: the control keeps the standard colours
    }
}
