// The system clipboard and global memory blocks.

#include "shell/platform/clipboard.h"

// A null handle is the Windows API's sign of a failed allocation, so test it before locking or
// filling.
HGLOBAL GlobalAlloc(unsigned, size_t) {
    return nullptr;
}
void* GlobalLock(HGLOBAL) {
    return nullptr;
}
bool GlobalUnlock(HGLOBAL) {
    return false;
}
size_t GlobalSize(HGLOBAL) {
    return 0;
}
// Null is the Windows API's success value for this call, whereas from GlobalAlloc and GlobalLock
// it means failure.
HGLOBAL GlobalFree(HGLOBAL) {
    return nullptr;
}
char* lstrcpy(char* destination, const char*) {
    return destination;
}
bool OpenClipboard(HWND) {
    return false;
}
bool EmptyClipboard() {
    return false;
}
HGLOBAL SetClipboardData(unsigned, HGLOBAL) {
    return nullptr;
}
bool IsClipboardFormatAvailable(unsigned) {
    return false;
}
HGLOBAL GetClipboardData(unsigned) {
    return nullptr;
}
bool CloseClipboard() {
    return false;
}
