#pragma once
// Shortcuts a desktop user expects beside the accelerator table: Ctrl+C copies the display
// and Ctrl+V pastes, through the same menu commands as "&Copy to Clipboard" and "&Paste from
// Clipboard". Their characters (3 and 22) match no accelerator, so no key of the keypad
// changes.

struct DialogWindow;

// The shortcut of a menu command as the menu shows it beside the item ("Ctrl+C"), or
// nullptr when the command has none.
const char* ExtraShortcutText(int commandId);

// Gives a window whose template names a menu these shortcuts: each sends its command to the
// window's object while the window is the active one.
void InstallExtraShortcuts(DialogWindow* window);
