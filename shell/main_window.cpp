// The window side of the keypad: its class and the layout of the picture keys.

#include "engine/abacord.h"
#include "shell/platform/services.h"

namespace {

// A key's design rectangle at the window's scale; the size is scaled on its own, so a key
// keeps its width wherever it stands.
RECT ScaledKey(double conx, double cony, int x, int y, int w, int h) {
    RECT key;
    key.top = static_cast<int16_t>(cony * y);
    key.left = static_cast<int16_t>(conx * x);
    key.right = static_cast<int16_t>(key.left + static_cast<int16_t>(conx * w));
    key.bottom = static_cast<int16_t>(key.top + static_cast<int16_t>(cony * h));
    return key;
}

}  // namespace

void TAbacord::GetWindowClass(WNDCLASS& wndClass) {
    TDialog::GetWindowClass(wndClass);
}
const char* TAbacord::GetClassName() {
    return "Calc";
}
void TAbacord::SetupWindow() {
    RECT client;
    GetClientRect(HWindow, &client);
    const double conx = static_cast<double>(client.right) / MY_X;
    const double cony = static_cast<double>(client.bottom) / MY_Y;
    SqrR = ScaledKey(conx, cony, 12, 162, 36, 24);
    EntR = ScaledKey(conx, cony, 12, 276, 36, 102);
    RollR = ScaledKey(conx, cony, 222, 246, 36, 24);
    SigR = ScaledKey(conx, cony, 210, 312, 48, 30);
    SigmR = ScaledKey(conx, cony, 210, 348, 48, 30);

    upline = LoadBitmap("upline");
    dnline = LoadBitmap("dnline");
    sqrdn = LoadBitmap("sqrdn");
    sqrup = LoadBitmap("sqrup");
    entdn = LoadBitmap("entdn");
    entup = LoadBitmap("entup");
    rolldndn = LoadBitmap("rolldndn");
    rolldnup = LoadBitmap("rolldnup");
    sigpup = LoadBitmap("sigpup");
    sigpdn = LoadBitmap("sigpdn");
    sigmup = LoadBitmap("sigmup");
    sigmdn = LoadBitmap("sigmdn");
}
