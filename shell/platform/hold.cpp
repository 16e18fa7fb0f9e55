// The short hold of a pressed look.

#include <QElapsedTimer>
#include <QThread>

#include "shell/platform/services.h"

namespace {
int HoldMilliseconds = 30;
}

void SetPressedLookHold(int milliseconds) {
    HoldMilliseconds = milliseconds;
}

void HoldPressedLook() {
    if (HoldMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(HoldMilliseconds));
}
