#pragma once
// Windows made on Qt directly that keep a dialog window company, as the stack window keeps the
// keypad's.

#include "platform/types.h"

class QKeyEvent;
class QWidget;

// Makes the widget a window of its own that belongs to the dialog's window: it stays above
// that window and goes with it, it never keeps the program running, and the keys typed in it
// are offered to the application as the dialog window's own are (so, for the main window,
// to its accelerator table first).
void MakeCompanionWindow(QWidget* companion, HWND owner);

// The window whose keys a key typed in this window counts as: the owner of a companion
// window, else the window itself.
const QWidget* KeyWindowOf(const QWidget* window);

// The keys that move through the lines of a list (the arrows, Home, End, Page Up and Page
// Down, with any modifier keys) are the view's own while it has the keyboard, as in any list,
// and not the owner's accelerators; every other key typed there is still the owner's. The
// view takes each of them, also one that goes nowhere (Up on the first line): one it let
// travel on to its window would be offered to the owner there.
void KeepListKeys(QWidget* view);
// True when the widget is such a view and the key is one of its own.
bool KeepsListKey(const QWidget* widget, const QKeyEvent& key);
