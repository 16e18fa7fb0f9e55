#pragma once
// The one owner of the input of the keypad windows. A key is in hand while its pressed look is
// held, or while a long key goes on in slices (a macro run); the calculator must not be entered
// again meanwhile. A click, an accelerator, a menu command or a mouse message that comes then
// waits in one queue, and the waiting input is handled in the order it came once the key in
// hand is done: no key is lost, none overtakes another, and keys typed at any speed do what the
// same keys do in a macro. Nothing here runs an event loop: a hold is a timer, a long key gives
// the event loop its turn between its slices. Modal dialogs and message boxes take their own
// messages at once.

#include <functional>
#include <memory>

#include "platform/classlib.h"

struct DialogWindow;
class QObject;
class TApplication;

// The application's one event filter, the router's front door (the application installs it).
std::unique_ptr<QObject> MakeInputFilter(TApplication* app);

// Hands the message to the window's object, or queues it when it must wait its turn. A command
// or click whose object draws a pressed look for it is held with that look first, and acts when
// the hold ends. Returns what the object's response returned; a queued or held message counts
// as taken.
bool DeliverMessage(DialogWindow* window, ResponseKind kind, TMessage& msg);

// Drops the waiting input of a window that goes away, and its key in hand.
void ForgetMessagesOf(const DialogWindow* window);

// Holds the pressed look that is drawn now for a moment, then calls release: at once when the
// hold takes no time (a run, a hold of 0 ms), or when other input comes meanwhile. For a press
// that is not itself a message (an assistive press); the input that comes meanwhile waits.
void HoldPressedLook(DialogWindow* window, std::function<void()> release);

// How a key that goes on in slices is stopped: a key of the table, typed anywhere in the
// program, also while a modal window of the key is open, cancels the open modal windows and then
// calls stop; the key's next slice sees it.
struct SliceStop {
    HACCEL keys = nullptr;
    std::function<void()> stop;
};

// Goes on with a key in hand in slices: calls slice from the event loop, again and again until
// it returns false, for about a display frame each time, and lets the event loop paint and read
// the window system between. The window's input waits meanwhile.
void ContinueInSlices(DialogWindow* window, std::function<bool()> slice, SliceStop stop = {});

// A key is in hand: its look is held, or it goes on in slices, or a macro runs.
bool KeyInHand();

// Has the event loop hand the waiting input on once no key is in hand: for a key that was not
// itself a message (a run started from outside).
void DeliverWaitingSoon();
