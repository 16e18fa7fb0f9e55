#pragma once
// Waiting in a window test for what the program does next.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Runs the event loop until the condition holds or the time is up; true when it holds. It looks
// again after every event the loop handles (QTest::qWaitFor sleeps 10 ms between its looks), so
// a test waits only as long as the program takes.
template <class Condition>
bool WaitUntil(Condition holds, int mostMilliseconds = 5000) {
    const QDeadlineTimer deadline(mostMilliseconds, Qt::PreciseTimer);
    QTimer wake;  // an event at the deadline, so that the loop does not wait past it
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!holds()) {
        if (deadline.hasExpired()) return false;
        if (!wake.isActive()) wake.start(static_cast<int>(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The widget's window is on the screen, or is the active window.
inline bool WaitUntilExposed(QWidget* widget) {
    return WaitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    });
}
inline bool WaitUntilActive(QWidget* widget) {
    return WaitUntil([widget] { return widget->isActiveWindow(); });
}
