#pragma once
// Shortcuts a desktop user expects beside the accelerator table (Ctrl+C for a Copy item, say),
// as the window's menu template gives them beside its items.

class QWidget;
struct DialogWindow;

// Gives a window whose template names a menu the desktop shortcuts of its items: each sends
// its item's command to the window's object while the window is the active one.
void InstallExtraShortcuts(DialogWindow* window);

// Gives a companion window its owner's desktop shortcuts, but for the keys it binds itself (its
// own copy key, say): typed there, they act as typed on the owner. Called once the companion
// has its own actions.
void ShareExtraShortcuts(QWidget* companion, const QWidget* owner);
