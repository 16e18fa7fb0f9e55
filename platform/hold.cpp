// The short hold of a pressed look.

#include <chrono>
#include <utility>

#include "platform/frames.h"
#include "platform/message_queue.h"
#include "platform/services.h"

namespace {
int HoldMilliseconds = 30;
std::function<void(bool)> Watcher;

void Watch(bool onScreen) {
    if (Watcher) Watcher(onScreen);
}
}  // namespace

void SetPressedLookHold(int milliseconds) {
    HoldMilliseconds = milliseconds;
}

void SetPressedLookWatcher(std::function<void(bool onScreen)> watcher) {
    Watcher = std::move(watcher);
}

// The look goes to the screen with the next frame and stays there for the hold. Input that
// comes meanwhile ends the hold at once and waits in the keypad's queue for this key to be
// done, so a fast typist is never slowed and never overtaken.
void HoldPressedLook() {
    if (HoldMilliseconds <= 0 || UnattendedRun::InProgress() || InputWaits() ||
        WaitForInputUntil(NextFrame())) {
        Watch(false);
        return;
    }
    PresentFrame();
    Watch(true);
    WaitForInputUntil(FrameClock::now() + std::chrono::milliseconds(HoldMilliseconds));
}
