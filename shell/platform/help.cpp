// The help viewer.

#include "shell/platform/services.h"

bool WinHelp(HWND, const char*, unsigned, uintptr_t) {
    return false;
}
