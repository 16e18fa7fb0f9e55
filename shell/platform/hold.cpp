// The short hold of a pressed look.

#include <QElapsedTimer>
#include <QThread>
#include <utility>

#include "shell/platform/services.h"

namespace {
int HoldMilliseconds = 30;
std::function<void()> Watcher;
}  // namespace

void SetPressedLookHold(int milliseconds) {
    HoldMilliseconds = milliseconds;
}

void SetPressedLookWatcher(std::function<void()> watcher) {
    Watcher = std::move(watcher);
}

void HoldPressedLook() {
    if (Watcher) Watcher();
    if (HoldMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(HoldMilliseconds));
}
