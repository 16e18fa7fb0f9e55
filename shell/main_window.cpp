// The window side of the keypad: its class and the layout of the picture keys.

#include "engine/abacord.h"
#include "shell/accessible_keys.h"

void TAbacord::GetWindowClass(WNDCLASS& wndClass) {
    TDialog::GetWindowClass(wndClass);
}
const char* TAbacord::GetClassName() {
    return "Calc";
}
void TAbacord::SetupWindow() {
    RegisterAccessibleKeys(*this);
}
