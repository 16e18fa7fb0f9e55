#pragma once
// Key events as the messages the application filter offers: the key going down, then the
// character it types. Only platform includes this.

#include <QKeyEvent>

#include "platform/types.h"

// WM_KEYDOWN: the virtual key in WParam (0 for a key without one), the modifier flags held
// in LParam; the modifier key going down counts as held.
TMessage KeyDownMessage(const QKeyEvent& event, HWND window);

// WM_CHAR with the character typed (Ctrl with a letter types the control character 1 to 26);
// false when the key types none, as with Alt held or a key outside Latin-1.
bool CharMessage(const QKeyEvent& event, HWND window, TMessage& msg);

// The modifier flags held as the input being handled came: Qt follows them event by event,
// so a command sent from a key or a click knows whether Shift was down for it.
int32_t ModifiersHeld();

struct AcceleratorEntry;
// The entry of the table that the key message fires, or nullptr.
const AcceleratorEntry* AcceleratorOf(HACCEL table, const TMessage& msg);
