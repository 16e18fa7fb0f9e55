#pragma once
// The window side of the calculator's table of messages: message boxes of its rows.

#include "core/terms/messages.h"
#include "platform/types.h"

// The message box style of an OK box with the icon.
unsigned MessageBoxStyle(MessageIcon icon);

// Shows the message in a box owned by the dialog.
void ShowDialogMessage(HWND dialog, MessageName name);
