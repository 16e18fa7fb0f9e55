// The short hold of a pressed look.

#include <QThread>
#include <cstdint>
#include <utility>

#include "shell/platform/services.h"

namespace {
int HoldMilliseconds = 30;
int CountedHolds = 0;
std::function<void()> Watcher;

// The counter is volatile so that the steps are really taken.
void CountFortyThousandSteps() {
    for (volatile uint32_t Delay = 1; Delay <= 40000;) Delay = Delay + 1;
}
}  // namespace

void SetPressedLookHold(int milliseconds) {
    HoldMilliseconds = milliseconds;
}

void SetPressedLookWatcher(std::function<void()> watcher) {
    Watcher = std::move(watcher);
}

CountedPressedLookHold::CountedPressedLookHold() {
    ++CountedHolds;
}

CountedPressedLookHold::~CountedPressedLookHold() {
    --CountedHolds;
}

int PressedLookPause() {
    return CountedHolds > 0 ? 0 : HoldMilliseconds;
}

void HoldPressedLook() {
    if (Watcher) Watcher();
    if (CountedHolds > 0) {
        CountFortyThousandSteps();
    } else if (HoldMilliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(HoldMilliseconds));
    }
}
