// The window side of the keypad: its class, the layout of the picture keys and the About box.

#include "engine/abacord.h"
#include "shell/accessible_keys.h"
#include "shell/platform/services.h"

namespace {

// Cut toward zero to a 16-bit integer.
int16_t Trunc(double value) {
    return static_cast<int16_t>(value);
}

// A key's rectangle scaled from the design space; its size is scaled and cut on its own, so
// that it does not depend on where the left and top edges fell.
RECT KeyRect(double conx, double cony, int x, int y, int w, int h) {
    RECT r;
    r.top = Trunc(cony * y);
    r.left = Trunc(conx * x);
    r.right = static_cast<int16_t>(r.left + Trunc(conx * w));
    r.bottom = static_cast<int16_t>(r.top + Trunc(cony * h));
    return r;
}

}  // namespace

void TAbacord::GetWindowClass(WNDCLASS& wndClass) {
    TDialog::GetWindowClass(wndClass);
    wndClass.hIcon = LoadIcon("Calc");
}

const char* TAbacord::GetClassName() {
    return "Calc";
}

void TAbacord::SetupWindow() {
    RECT client;
    GetClientRect(HWindow, &client);
    const double conx = static_cast<double>(client.right) / MY_X;
    const double cony = static_cast<double>(client.bottom) / MY_Y;
    SqrR = KeyRect(conx, cony, 12, 162, 36, 24);
    EntR = KeyRect(conx, cony, 12, 276, 36, 102);
    RollR = KeyRect(conx, cony, 222, 246, 36, 24);
    SigR = KeyRect(conx, cony, 210, 312, 48, 30);
    SigmR = KeyRect(conx, cony, 210, 348, 48, 30);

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
    RegisterAccessibleKeys(*this);
}

void TAbacord::AboutKey() {
    GetModule()->ExecDialog(new TDialog(this, "ABOUT"));
}
