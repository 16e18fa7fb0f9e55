// Mouse tracking of the picture keys: a press draws the key pressed, moving off cancels it,
// and a release on the key runs its operation directly, without the key dispatcher.

#include "core/terms/keys.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "shell/abacord_window.h"
#include "shell/bitmap_keys.h"

// Positions and sizes are in design units, which SetupWindow scales to the client area. Width and
// height also give DrawBMP the part of the picture to copy, so they must match the bitmaps. The
// rectangles must not overlap, since WMLButtonDown does not stop at the first hit.
const BitmapKey BitmapKeys[5] = {
    {&TAbacordWindow::SqrR, 12, 162, 36, 24, &TAbacordWindow::sqrup, &TAbacordWindow::sqrdn,
     "sqrup", "sqrdn", KeyCode::SquareRoot, &TAbacord::Sqrt, "Square root", "Insert"},
    {&TAbacordWindow::EntR, 12, 276, 36, 102, &TAbacordWindow::entup, &TAbacordWindow::entdn,
     "entup", "entdn", KeyCode::Enter, &TAbacord::Ent, "ENTER", "Enter"},
    {&TAbacordWindow::RollR, 222, 246, 36, 24, &TAbacordWindow::rolldnup, &TAbacordWindow::rolldndn,
     "rolldnup", "rolldndn", KeyCode::RollDown, &TAbacord::Roll, "Roll down", "Down"},
    {&TAbacordWindow::SigR, 210, 312, 48, 30, &TAbacordWindow::sigpup, &TAbacordWindow::sigpdn,
     "sigpup", "sigpdn", KeyCode::SigmaPlus, &TAbacord::SigP, "Sigma plus", "F12"},
    {&TAbacordWindow::SigmR, 210, 348, 48, 30, &TAbacordWindow::sigmup, &TAbacordWindow::sigmdn,
     "sigmup", "sigmdn", KeyCode::SigmaMinus, &TAbacord::SigM, "Sigma minus", "F11"},
};

// Gives a pointer into the table, or nullptr for a code that has no picture key.
const BitmapKey* BitmapKeyOf(unsigned char code) {
    for (const BitmapKey& key : BitmapKeys) {
        if (key.code == code) return &key;
    }
    return nullptr;
}

namespace {

POINT PointOf(const TMessage& msg) {
    return POINT{msg.LP.Lo, msg.LP.Hi};
}

}  // namespace

void TAbacordWindow::WMLButtonDown(TMessage& Message) {
    // A press that hits no key leaves this at 1, so the moves and the release after it do nothing.
    NotActive = 1;
    const POINT Point = PointOf(Message);
    for (const BitmapKey& key : BitmapKeys) {
        if (!PtInRect(&(this->*key.rect), Point)) continue;
        // Kept unscaled, because DrawBMP does the scaling itself.
        BTNW = key.width;
        BTNH = key.height;
        NotActive = 0;
        // The released picture is remembered here so that a move off the key or the release can
        // restore it.
        ActiveBMP = this->*key.released;
        // Must come before the drawing below, which takes its position from R.
        Activate(this->*key.rect);
        MouseCode = key.code;
        HDC DC = GetDC(HWindow);
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, this->*key.pressed);
        ReleaseDC(HWindow, DC);
    }
}

void TAbacordWindow::WMMouseMove(TMessage& Msg) {
    const POINT Point = PointOf(Msg);
    if (NotActive == 0 && !PtInRect(&R, Point)) {
        HDC DC = GetDC(HWindow);
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, ActiveBMP);
        ReleaseDC(HWindow, DC);
        NotActive = 1;  // cancelled: coming back onto the key does not press it again
    }
}

void TAbacordWindow::WMLButtonUp(TMessage& Msg) {
    if (NotActive != 0) return;
    const POINT Point = PointOf(Msg);
    HDC DC = GetDC(HWindow);
    if (PtInRect(&R, Point)) {
        // The key is drawn released, and the DC given back, before the operation starts.
        DrawBMP(DC, R.left, R.top, BTNW, BTNH, ActiveBMP);
        ReleaseDC(HWindow, DC);
        if (const BitmapKey* key = BitmapKeyOf(static_cast<unsigned char>(MouseCode))) {
            // Lives to the end of this block, so its destructor announces the result only after
            // the operation and HistoryChanged are done.
            const ResultAnnouncer::Action action(announcer_, HWindow, MouseCode);
            history.PictureKey(key->code, key->operation);
            HistoryChanged();
        }
    } else {
        // Reached when the release falls off the key and no earlier move cancelled the press; all
        // the picture keys are redrawn released.
        for (const BitmapKey& key : BitmapKeys) {
            const RECT& rect = this->*key.rect;
            DrawBMP(DC, rect.left, rect.top, key.width, key.height, this->*key.released);
        }
        ReleaseDC(HWindow, DC);
    }
    NotActive = 1;
}

void TAbacordWindow::Activate(const RECT& TempR) {
    R = TempR;
}
