// Mouse tracking of the picture keys: a press draws the key pressed, moving off cancels it,
// and a release on the key runs its operation directly, without the key dispatcher.

#include "engine/abacord.h"
#include "shell/platform/gdi.h"
#include "shell/platform/services.h"

namespace {

struct BitmapKey {
    RECT TAbacord::*rect;
    int16_t width, height;
    HBITMAP TAbacord::*released;
    HBITMAP TAbacord::*pressed;
    int16_t code;
    void (TAbacord::*operation)();
};

// In the order a press tests them.
const BitmapKey BitmapKeys[] = {
    {&TAbacord::SqrR, 36, 24, &TAbacord::sqrup, &TAbacord::sqrdn, 207, &TAbacord::Sqrt},
    {&TAbacord::EntR, 36, 102, &TAbacord::entup, &TAbacord::entdn, 13, &TAbacord::Ent},
    {&TAbacord::RollR, 36, 24, &TAbacord::rolldnup, &TAbacord::rolldndn, 40, &TAbacord::Roll},
    {&TAbacord::SigR, 48, 30, &TAbacord::sigpup, &TAbacord::sigpdn, 209, &TAbacord::SigP},
    {&TAbacord::SigmR, 48, 30, &TAbacord::sigmup, &TAbacord::sigmdn, 210, &TAbacord::SigM},
};

POINT PointOf(const TMessage& msg) {
    return POINT{msg.LP.Lo, msg.LP.Hi};
}

}  // namespace

void TAbacord::WMLButtonDown(TMessage& Message) {
    NotActive = 1;
    const POINT Point = PointOf(Message);
    for (const BitmapKey& key : BitmapKeys) {
        if (!PtInRect(&(this->*key.rect), Point)) continue;
        BTNW = key.width;
        BTNH = key.height;
        NotActive = 0;
        ActiveBMP = this->*key.released;
        Activate(this->*key.rect);
        MouseCode = key.code;
        HDC DC = GetDC(HWindow);
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, this->*key.pressed);
        ReleaseDC(HWindow, DC);
    }
}

void TAbacord::WMMouseMove(TMessage& Msg) {
    const POINT Point = PointOf(Msg);
    if (NotActive == 0 && !PtInRect(&R, Point)) {
        HDC DC = GetDC(HWindow);
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, ActiveBMP);
        ReleaseDC(HWindow, DC);
        NotActive = 1;  // cancelled: coming back onto the key does not press it again
    }
}

void TAbacord::WMLButtonUp(TMessage& Msg) {
    if (NotActive != 0) return;
    const POINT Point = PointOf(Msg);
    HDC DC = GetDC(HWindow);
    if (PtInRect(&R, Point)) {
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, ActiveBMP);
        ReleaseDC(HWindow, DC);
        for (const BitmapKey& key : BitmapKeys) {
            if (key.code == MouseCode) (this->*key.operation)();
        }
    } else {
        for (const BitmapKey& key : BitmapKeys) {
            const RECT& rect = this->*key.rect;
            DrawBMP(DC, rect.left, rect.top, key.width, key.height, this->*key.released);
        }
        ReleaseDC(HWindow, DC);
    }
    NotActive = 1;
}

void TAbacord::Activate(const RECT& TempR) {
    R = TempR;
}
