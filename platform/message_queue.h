#pragma once
// The queue where input for a keypad window waits its turn. While a key is half done (its
// pressed look is held, or a macro runs) the calculator must not be entered again: a click,
// an accelerator, a menu command or a mouse message that comes meanwhile waits here, and the
// waiting messages are handled in the order they came as soon as the key in hand is done. So
// no key is lost, none overtakes another, and keys typed at any speed do what the same keys
// do in a macro. Modal dialogs and message boxes take their own messages at once.

#include "platform/classlib.h"
#include "platform/frames.h"

struct DialogWindow;

// Hands the message to the window's object, or queues it when it must wait its turn. Returns
// what the object's response returned; a queued message counts as taken.
bool DeliverMessage(DialogWindow* window, ResponseKind kind, TMessage& msg);

// Drops the waiting messages of a window that goes away.
void ForgetMessagesOf(const DialogWindow* window);

// Has the event loop hand the waiting messages on once no key is in hand: for a key that was
// not itself a message (an assistive press, a run started from outside).
void DeliverWaitingSoon();

// True when a message that acts (a click, a command, a mouse button) is waiting.
bool InputWaits();

// Runs the event loop until the time, or until input comes (input already queued, posted or in
// the window system, counts); whatever comes for a keypad meanwhile waits in the queue. True
// when input came, and at once when another wait is under way: nothing waits inside a wait.
bool WaitForInputUntil(FrameClock::time_point until);
