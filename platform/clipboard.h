#pragma once
// The system clipboard and the global memory blocks that travel through it.
// Text is CF_TEXT: 8-bit characters ending in a zero byte. The clipboard offers CF_TEXT only
// when its text is plain 7-bit characters; text in any other script counts as another format.

#include <cstddef>

#include "platform/types.h"

enum : unsigned { GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040 };
enum : unsigned { CF_TEXT = 1 };

HGLOBAL GlobalAlloc(unsigned flags, size_t bytes);
void* GlobalLock(HGLOBAL block);
bool GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
char* lstrcpy(char* destination, const char* source);

// Fails while the clipboard is already open.
bool OpenClipboard(HWND window);
bool EmptyClipboard();
// The clipboard takes the block over.
HGLOBAL SetClipboardData(unsigned format, HGLOBAL block);
bool IsClipboardFormatAvailable(unsigned format);
// The clipboard's own block holding its text and a terminator (GlobalSize counts both); it
// stays the clipboard's and lives until CloseClipboard.
HGLOBAL GetClipboardData(unsigned format);
bool CloseClipboard();
