// Pictures loaded by name.

#include "shell/platform/services.h"

HBITMAP LoadBitmap(const char*) {
    return nullptr;
}
