// The window side of the keypad: its class, the layout of the picture keys and their pictures.

#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/resource_handles.h"
#include "resources/templates.h"
#include "shell/abacord_window.h"
#include "shell/accessible_keys.h"
#include "shell/bitmap_keys.h"
#include "shell/stack_window.h"
#include "shell/tape_window.h"

namespace {

// Cut toward zero to a 16-bit integer.
int16_t Trunc(double value) {
    return static_cast<int16_t>(value);
}

// A key's rectangle scaled from the design space; its size is scaled and cut on its own, so
// that it does not depend on where the left and top edges fell.
RECT KeyRect(double conx, double cony, const BitmapKey& key) {
    RECT r;
    r.top = Trunc(cony * key.y);
    r.left = Trunc(conx * key.x);
    r.right = static_cast<int16_t>(r.left + Trunc(conx * key.width));
    r.bottom = static_cast<int16_t>(r.top + Trunc(cony * key.height));
    return r;
}

}  // namespace

TAbacordWindow::TAbacordWindow()
    : TDialog(nullptr, "Calc"), shown_(*this), calc(shown_), history(calc, shown_) {
    UseProgramResources(AbacordResources());
    Brush = CreateSolidBrush(RGB(0, 0, 255));
}

TAbacordWindow::~TAbacordWindow() {
    DeleteObject(Brush);
}

void TAbacordWindow::GetWindowClass(WNDCLASS& wndClass) {
    TDialog::GetWindowClass(wndClass);
    wndClass.hIcon = LoadIcon("Calc");
}

const char* TAbacordWindow::GetClassName() {
    return "Calc";
}

void TAbacordWindow::SetupWindow() {
    RECT client;
    GetClientRect(HWindow, &client);
    const double conx = static_cast<double>(client.right) / MY_X;
    const double cony = static_cast<double>(client.bottom) / MY_Y;
    for (const BitmapKey& key : BitmapKeys) this->*key.rect = KeyRect(conx, cony, key);
    display_ = GetDlgItem(HWindow, ID_DISPLAY);

    upline = LoadBitmap("upline");
    dnline = LoadBitmap("dnline");
    for (const BitmapKey& key : BitmapKeys) {
        this->*key.pressed = LoadBitmap(key.pressedName);
        this->*key.released = LoadBitmap(key.releasedName);
    }
    RegisterAccessibleKeys(*this);
}
