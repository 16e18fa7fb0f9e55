// Accelerator tables and dialog keyboard handling.

#include "shell/platform/services.h"

bool TranslateAccelerator(HWND, HACCEL, TMessage&) {
    return false;
}
bool IsDialogMessage(HWND, TMessage&) {
    return false;
}
