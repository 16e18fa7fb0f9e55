#pragma once
// Windows and controls by the old system's calls: found by id, their texts, a button's pressed
// state, their client rectangles. Each says what the calculator relies on.

#include <cstdint>

#include "platform/types.h"

// The control with that id in a dialog window, or nullptr; callers skip the work on nullptr.
HWND GetDlgItem(HWND dialog, int id);

// Replaces a control's text at once; the screen shows it with the next display frame.
void SetWindowText(HWND control, const char* text);

// Copies at most size - 1 characters of the control's text and a terminator into buffer;
// returns the count copied. Text is handed over in the system's 8-bit encoding (Latin-1).
int GetWindowText(HWND control, char* buffer, int size);

// GetWindowText of the control with that id in the dialog; 0 and an empty buffer if none.
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);

// BM_SETSTATE with 1 draws a push button pressed at once, 0 draws it normal again; the screen
// shows it with the next display frame.
intptr_t SendMessage(HWND control, unsigned message, uintptr_t wParam, intptr_t lParam);

// The client rectangle of a window: left and top 0, right and bottom its width and height.
void GetClientRect(HWND window, RECT* rect);

// True inside; the right and bottom edges are outside.
bool PtInRect(const RECT* rect, POINT point);
