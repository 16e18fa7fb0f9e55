#pragma once
// The accelerator tables and the dialogs' own keys.

#include "platform/types.h"

// The table of that name, as a handle; the calculator does not test it.
HACCEL LoadAccelerators(const char* name);
// Offered a key message, fires the matching accelerator: the command reaches the main
// window's response method or DefCommandProc. True when the message was consumed.
bool TranslateAccelerator(HWND window, HACCEL table, TMessage& msg);
// Dialog keyboard handling (Tab, arrows between controls); true when consumed.
bool IsDialogMessage(HWND window, TMessage& msg);
