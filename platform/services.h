#pragma once
// Window-system services for windows, controls, message boxes, resources, the cursor, help
// and the message loop. The calculator calls these by name; each says what it relies on.

#include <cstddef>
#include <functional>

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

// A modal message box owned by the window (or the active window), OK only, with one icon.
// Returns IDOK once it is closed.
int MessageBox(HWND owner, const char* text, const char* caption, unsigned style);

// The client rectangle of a window: left and top 0, right and bottom its width and height.
void GetClientRect(HWND window, RECT* rect);

// True inside; the right and bottom edges are outside.
bool PtInRect(const RECT* rect, POINT point);

// Resources by name. The results are handles the calculator does not test.
HBITMAP LoadBitmap(const char* name);
HICON LoadIcon(const char* name);
HACCEL LoadAccelerators(const char* name);
// A system cursor by name ("HAND": a pointing hand); SetCursor makes it the pointer shape
// until the pointer next moves.
HCURSOR LoadCursor(const char* name);
void SetCursor(HCURSOR cursor);

// Enables or greys the item of the window's menu bar that sends this command; false when the
// window has no such item.
bool EnableMenuItem(HWND window, int command, bool enabled);

// Starts the help viewer on a help file of the program with HELP_INDEX or HELP_HELPONHELP.
bool WinHelp(HWND window, const char* helpFile, unsigned command, uintptr_t data);

// A key typed shows its pressed look before it acts: the look reaches the screen with the next
// display frame and stays there for a short hold (the input router holds it). Input that comes
// meanwhile ends the hold at once; it waits until the key in hand is done and is then handled
// in the order it came. The length of that hold in milliseconds (tests set it to 0).
void SetPressedLookHold(int milliseconds);
// A pressed look drawn and released again at once (a macro's picture key): the screen shows
// whichever a frame falls on. Tells the watcher below.
void PressedLookDrawnAtOnce();

// Called once in every hold, while the pressed look is drawn: with onScreen true right after
// the frame that shows it has been presented, as the hold goes on; with false when the hold
// takes no time (a macro's key, input already waiting, a hold of 0 ms). None by default.
void SetPressedLookWatcher(std::function<void(bool onScreen)> watcher);
// While one of these lives, keys come from a file, not from a person, as fast as the
// calculator takes them (the keypad keeps one for a macro run): a hold takes no time, so a
// picture key is drawn pressed and released at once and the screen shows whichever a frame
// falls on; a control's changes go in once a frame, so the run shows its numbers going by; and
// input for the keypad waits until the run is over.
class UnattendedRun {
  public:
    UnattendedRun();
    ~UnattendedRun();
    UnattendedRun(const UnattendedRun&) = delete;
    UnattendedRun& operator=(const UnattendedRun&) = delete;
    // Asked at every change a run makes.
    static bool InProgress() { return open_ > 0; }
    // True during a run while no frame is due: what is drawn now and undone before the next
    // frame never reaches the screen.
    static bool NothingShowsNow();

  private:
    static inline int open_ = 0;  // runs that have begun and not ended
};

// Offered a key message, fires the matching accelerator: the command reaches the main
// window's response method or DefCommandProc. True when the message was consumed.
bool TranslateAccelerator(HWND window, HACCEL table, TMessage& msg);
// Dialog keyboard handling (Tab, arrows between controls); true when consumed.
bool IsDialogMessage(HWND window, TMessage& msg);

// Key messages the application filter receives (TMessage::Message). WParam holds the
// virtual key (WM_KEYDOWN) or the character (WM_CHAR); LParam holds the modifier flags.
enum : uint16_t { WM_KEYDOWN = 0x0100, WM_CHAR = 0x0102 };
enum : int32_t { KEYMOD_SHIFT = 1, KEYMOD_CONTROL = 2, KEYMOD_ALT = 4 };
