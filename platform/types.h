#pragma once
// The window-system vocabulary shared by the calculator and our platform layer:
// opaque handles, rectangles, the message record and the constants the calculator passes.
// Nothing here includes Qt; the objects behind the handles live in the layer's .cpp files.

#include <cstdint>

struct HWND__;     // a window or a control
struct HDC__;      // a drawing context
struct HBITMAP__;  // a picture
struct HBRUSH__;   // a fill colour
struct HACCEL__;   // an accelerator table
struct HCURSOR__;  // a pointer shape
struct HICON__;    // an icon
struct HGLOBAL__;  // a block of memory handed to the clipboard

using HWND = HWND__*;
using HDC = HDC__*;
using HBITMAP = HBITMAP__*;
using HBRUSH = HBRUSH__*;
using HACCEL = HACCEL__*;
using HCURSOR = HCURSOR__*;
using HICON = HICON__*;
using HGLOBAL = HGLOBAL__*;
using HGDIOBJ = void*;
using COLORREF = uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}

// Client pixels; right and bottom lie just outside.
struct RECT {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};

struct POINT {
    int16_t x = 0;
    int16_t y = 0;
};

// Message numbers the calculator's response methods are bound to.
enum : uint16_t {
    WM_PAINT = 0x000F,
    WM_CTLCOLOR = 0x0019,
    WM_COMMAND = 0x0111,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
};

// Notification codes a control sends with WM_COMMAND.
enum : uint16_t {
    BN_CLICKED = 0,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
};

// The kinds of control a WM_CTLCOLOR names in LP.Hi.
enum : uint16_t {
    CTLCOLOR_EDIT = 1,
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,
    CTLCOLOR_STATIC = 6,
};

// The message record handed to response methods.
struct TMessage {
    HWND Receiver = nullptr;
    uint16_t Message = 0;
    uintptr_t WParam = 0;  // command or control id; for WM_CTLCOLOR the control's HDC
    // For a key, and for a command or a notification that input sent: the modifier flags
    // (KEYMOD_...) held as it came. For a mouse message: the position, y in the high half.
    int32_t LParam = 0;
    struct {
        int16_t Lo = 0;  // mouse x; for a notification, unused (see Control)
        int16_t Hi = 0;  // mouse y; notification code; WM_CTLCOLOR kind
    } LP;
    HWND Control = nullptr;  // the control that sent a notification, none for menus and keys
    intptr_t Result = 0;
};

// Message box styles.
enum : unsigned {
    MB_OK = 0x00,
    MB_ICONSTOP = 0x10,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
};

// Dialog results.
enum : int { IDOK = 1, IDCANCEL = 2 };

enum : unsigned { BM_SETSTATE = 0x00F3 };

enum : unsigned { HELP_INDEX = 3, HELP_HELPONHELP = 4 };
