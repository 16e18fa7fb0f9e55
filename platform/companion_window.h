#pragma once
// Windows made on Qt directly that keep a dialog window company, as the stack window keeps the
// keypad's.

#include "platform/types.h"

class QWidget;

// Makes the widget a window of its own that belongs to the dialog's window: it stays above
// that window and goes with it, it never keeps the program running, and the keys typed in it
// are offered to the application as the dialog window's own are (so, for the main window,
// to its accelerator table first).
void MakeCompanionWindow(QWidget* companion, HWND owner);

// The window whose keys a key typed in this window counts as: the owner of a companion
// window, else the window itself.
const QWidget* KeyWindowOf(const QWidget* window);
