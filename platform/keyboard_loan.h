#pragma once
// The keyboard lent and given back. A modal dialog or box, a menu and the menu bar in its
// keyboard mode (Alt, or Escape out of one of its menus) each borrow the keyboard from the
// control that has it, and it goes back to that control however the borrower ends: by Return or
// Escape, a click, a menu command, a second Escape, or the window closed or destroyed under
// it. The keys that still come for a borrower that has closed go there too
// (platform/late_keys.h).

#include "platform/window_placement.h"

class QDialog;
class QEvent;
class QMenuBar;
class QObject;
class QWidget;

// Runs a modal dialog (one of the layer's, a message box, Qt's file dialog) with the keyboard
// lent to it, and returns what its exec() returns. A menu open or the menu bar's keyboard mode
// ends first.
int ExecWithKeyboardLent(QDialog& dialog);

// Called by a dialog run with the keyboard lent to it as it starts to close (at its closing
// key or click, before it hides): the keyboard goes back at once, before the window goes, so
// that no key typed meanwhile falls between the two windows.
void BorrowerCloses(QWidget* dialog);

// A dialog that gives the keyboard back as it starts to close. A message box closes without
// done(): ExecWithKeyboardLent hears its buttons instead. Every modal window is one, and is
// placed on the screen as it opens.
template <class Dialog>
class KeyboardBorrowingDialog : public PlacedDialog<Dialog> {
  public:
    using PlacedDialog<Dialog>::PlacedDialog;

    void done(int result) override {
        BorrowerCloses(this);
        Dialog::done(result);
    }
};

// The bar borrows the keyboard whenever it takes it, and gives it back once its keyboard mode
// is over, also where Qt would leave the keyboard with it: a menu opened again from the armed
// bar remembers the bar itself as the control to go back to.
void LendKeyboardToMenuBar(QMenuBar* bar);

// Closes the menu open and ends the menu bar's keyboard mode, as the old system did before a
// modal window opened and does at a menu command: the keyboard goes back to the control that
// had it, so the window takes keys again at once.
void EndMenuMode();

// For the application's filter, which shows it every event: menus borrow the keyboard as they
// open, keys for a closed borrower follow the keyboard, and a menu bar whose mode has ended
// gives the keyboard back before a key reaches it. True when the event was taken.
bool FollowKeyboardLoans(QObject* watched, QEvent* event);
