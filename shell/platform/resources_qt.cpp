// Icons, cursors and accelerator tables loaded by name.

#include "shell/platform/services.h"

HICON LoadIcon(const char*) {
    return nullptr;
}
HACCEL LoadAccelerators(const char*) {
    return nullptr;
}
HCURSOR LoadCursor(const char*) {
    return nullptr;
}
void SetCursor(HCURSOR) {}
