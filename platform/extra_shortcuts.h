#pragma once
// Shortcuts a desktop user expects beside the accelerator table (Ctrl+C for a Copy item, say),
// as the window's menu template gives them beside its items.

struct DialogWindow;

// Gives a window whose template names a menu the desktop shortcuts of its items: each sends
// its item's command to the window's object while the window is the active one.
void InstallExtraShortcuts(DialogWindow* window);
