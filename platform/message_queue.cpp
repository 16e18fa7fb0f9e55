// The queue where input for a keypad window waits while a key is half done.

#include "platform/message_queue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/services.h"
#include "platform/window_objects.h"

namespace {

struct WaitingMessage {
    DialogWindow* window;
    ResponseKind kind;
    TMessage msg;
};

std::deque<WaitingMessage> Waiting;
int Deliveries = 0;               // messages a keypad's object is handling
bool Delivering = false;          // the waiting messages are being handed on
bool DeliveryPosted = false;      // the event loop will hand them on
QEventLoop* InputWait = nullptr;  // the wait for input under way

// Clicks, commands and mouse messages are input; a paint or a colour request is not.
bool IsInput(ResponseKind kind, const TMessage& msg) {
    return kind != ResponseKind::Message || msg.Message == WM_LBUTTONDOWN ||
           msg.Message == WM_LBUTTONUP || msg.Message == WM_MOUSEMOVE;
}

// Pointer movement waits in line but ends no hold; what acts does.
bool Acts(const WaitingMessage& m) {
    return IsInput(m.kind, m.msg) &&
           !(m.kind == ResponseKind::Message && m.msg.Message == WM_MOUSEMOVE);
}

bool KeyInHand() {
    return InputWait != nullptr || UnattendedRun::InProgress();
}

bool MustWait(const DialogWindow* window, ResponseKind kind, const TMessage& msg) {
    if (window->modal) return false;
    // Input that comes while a message is being handled (keys typed on at a box that is just
    // closing, handed to the keypad before the box's loop has ended) waits for it to end.
    if (IsInput(kind, msg)) return KeyInHand() || !Waiting.empty() || Deliveries > 0;
    // A paint would draw a held key released before its hold is over.
    return kind == ResponseKind::Message && msg.Message == WM_PAINT && InputWait != nullptr;
}

bool Dispatch(DialogWindow* window, ResponseKind kind, TMessage& msg) {
    ++Deliveries;
    const bool taken = window->Dispatch(kind, msg);
    --Deliveries;
    return taken;
}

// Hands the waiting messages on, oldest first, once no key is in hand. A message handled
// here may open a modal dialog; messages for the keypad keep waiting behind it meanwhile.
void DeliverWaiting() {
    if (Deliveries > 0 || Delivering || KeyInHand()) return;
    Delivering = true;
    while (!Waiting.empty()) {
        WaitingMessage next = Waiting.front();
        Waiting.pop_front();
        Dispatch(next.window, next.kind, next.msg);
    }
    Delivering = false;
}

}  // namespace

bool DeliverMessage(DialogWindow* window, ResponseKind kind, TMessage& msg) {
    if (MustWait(window, kind, msg)) {
        Waiting.push_back({window, kind, msg});
        if (InputWait != nullptr && Acts(Waiting.back())) InputWait->quit();
        DeliverWaiting();
        return true;
    }
    const bool taken = Dispatch(window, kind, msg);
    DeliverWaiting();
    return taken;
}

void ForgetMessagesOf(const DialogWindow* window) {
    std::erase_if(Waiting, [window](const WaitingMessage& m) { return m.window == window; });
}

bool InputWaits() {
    return std::any_of(Waiting.begin(), Waiting.end(), Acts);
}

void DeliverWaitingSoon() {
    if (DeliveryPosted || Waiting.empty()) return;
    DeliveryPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            DeliveryPosted = false;
            DeliverWaiting();
        },
        Qt::QueuedConnection);
}

bool WaitForInputUntil(FrameClock::time_point until) {
    if (InputWait != nullptr) return true;
    QEventLoop loop;
    InputWait = &loop;
    // What is already queued, posted or from the window system, comes in first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto left = until - FrameClock::now();
    if (!InputWaits() && left > FrameClock::duration::zero()) {
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(std::chrono::ceil<std::chrono::milliseconds>(left));
        loop.exec();
    }
    InputWait = nullptr;
    // A wait outside any message (an assistive press) leaves what came to the event loop.
    if (Deliveries == 0) DeliverWaitingSoon();
    return InputWaits();
}
