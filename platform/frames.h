#pragma once
// Display frames. Whatever changes in a keypad window (its canvas, a control's text, a
// button's state) is drawn at once, but it reaches the screen at most once a display frame:
// Qt's requests to put a window's changes on the screen (update, repaint) that come sooner
// than a frame after the last frame are held back, and one frame shows all of them when its
// time comes. So drawing never waits for the screen, however many keys come in a frame.

#include <chrono>
#include <string>

#include "platform/types.h"

class QRect;
class QWidget;

using FrameClock = std::chrono::steady_clock;

// The length of a display frame: one of a 60 Hz display unless set. What reaches the screen
// goes at most once a frame, and a slice of a run lasts about one. Window tests shorten it, so
// that what waits for a frame does not wait a real display's time.
std::chrono::microseconds DisplayFrame();
void SetDisplayFrame(std::chrono::microseconds frame);

// A run makes a few changes a key, millions a second: reading the clock costs more than a key's
// arithmetic (reading it at every eighth change was still a twentieth of a run's time), and
// every 64th is still thousands of times a frame.
inline constexpr int ChangesBetweenClockReadings = 64;

// From now on the top-level window reaches the screen at most once a frame.
void PresentAtMostOnceAFrame(QWidget* window);

// When the next frame may be presented: now, if one is due.
FrameClock::time_point NextFrame();

// Puts what has changed in those windows on the screen now, as one frame.
void PresentFrame();

// Puts what has changed in the window on the screen now, however recent the last frame: a
// window's first paint is seen at once.
void PresentNow(QWidget* window);

// During a macro run, a change to a keypad window waits in its control until the run's slice
// ends: nobody can see more often than a frame, and each key stays as quick as the calculator.
// Between its slices (about a frame each) the held changes go in and the event loop paints them
// and takes what the window system has sent, so the run shows its numbers going by. Input
// waits for the run to end. Outside a run nothing is held (false).
//
// A control's new text; GetWindowText reads it at once.
bool HoldTextForFrame(HWND control, const char* text);
// The text held for a control, or nullptr.
const std::string* HeldText(HWND control);
// A part of a widget to be drawn again (a canvas area drawn outside a paint request).
bool HoldUpdateForFrame(QWidget* widget, const QRect& area);
// Puts every held change into its window now: at the end of each slice of a run, and by the
// event loop when a run opens a dialog or message box.
void ApplyHeldChanges();
