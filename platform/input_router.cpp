// The input router: the keypad's queue, the key in hand, its held look and its slices.

#include "platform/input_router.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "platform/click_activation.h"
#include "platform/companion_window.h"
#include "platform/frames.h"
#include "platform/keyboard.h"
#include "platform/keyboard_loan.h"
#include "platform/pressed_look.h"
#include "platform/unattended_run.h"
#include "platform/window_objects.h"

namespace {

int HoldMilliseconds = 30;
std::function<void(bool)> Watcher;

void Watch(bool onScreen) {
    if (Watcher) Watcher(onScreen);
}

struct WaitingMessage {
    DialogWindow* window;
    ResponseKind kind;
    TMessage msg;
};

// A pressed look on the screen, and what its key does once the look is released.
struct Hold {
    DialogWindow* window;
    std::function<void()> release;
    bool onScreen = false;  // the frame that shows the look has been presented
};

struct Slices {
    DialogWindow* window;
    std::function<bool()> slice;
    SliceStop stop;
    bool forgotten = false;  // its window went away during a slice
};

std::deque<WaitingMessage> Waiting;
int Deliveries = 0;           // messages a window's object is handling
bool Delivering = false;      // the waiting messages are being handed on
bool DeliveryPosted = false;  // the event loop will hand them on
std::optional<Hold> Held;
std::optional<Slices> Sliced;
bool InSlice = false;

// Made with the first use, once the application exists.
QTimer& Timer(std::unique_ptr<QTimer>& timer, void (*timeout)()) {
    if (timer == nullptr) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, timeout);
    }
    return *timer;
}

std::unique_ptr<QTimer> HoldTimer, SliceTimer;

void HoldTimeout();
void SliceTimeout();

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

bool InputWaits() {
    return std::any_of(Waiting.begin(), Waiting.end(), Acts);
}

bool MustWait(const DialogWindow* window, ResponseKind kind, const TMessage& msg) {
    if (window->modal) return false;
    // Input that comes while a message is being handled (keys typed on at a box that is just
    // closing, handed to the keypad before the box's loop has ended) waits for it to end.
    if (IsInput(kind, msg)) return KeyInHand() || !Waiting.empty() || Deliveries > 0;
    // A paint would draw a held key released before its hold is over.
    return kind == ResponseKind::Message && msg.Message == WM_PAINT && Held;
}

bool Dispatch(DialogWindow* window, ResponseKind kind, TMessage& msg) {
    ++Deliveries;
    const bool taken = window->Dispatch(kind, msg);
    --Deliveries;
    return taken;
}

// A command or click with a pressed look acts once its look has been held.
bool Act(DialogWindow* window, ResponseKind kind, TMessage& msg) {
    if (kind == ResponseKind::Message || !window->object->DrawPressedLook(kind, msg, true))
        return Dispatch(window, kind, msg);
    HoldPressedLook(window, [window, kind, msg]() mutable {
        window->object->DrawPressedLook(kind, msg, false);
        Dispatch(window, kind, msg);
    });
    return true;
}

// Hands the waiting messages on, oldest first, until one of them is a key in hand. A message
// handled here may open a modal dialog; messages for the keypad keep waiting behind it.
void DeliverWaiting() {
    if (Deliveries > 0 || Delivering) return;
    Delivering = true;
    while (!Waiting.empty() && !KeyInHand()) {
        WaitingMessage next = Waiting.front();
        Waiting.pop_front();
        Act(next.window, next.kind, next.msg);
    }
    Delivering = false;
}

void EndHold() {
    Hold hold = std::move(*Held);
    Held.reset();
    if (HoldTimer != nullptr) HoldTimer->stop();
    if (!hold.onScreen) Watch(false);
    hold.release();
    DeliverWaiting();
}

// First the frame that shows the look, then the hold itself.
void HoldTimeout() {
    if (!Held) return;
    if (Held->onScreen) {
        EndHold();
        return;
    }
    PresentFrame();
    Held->onScreen = true;
    Watch(true);
    Timer(HoldTimer, HoldTimeout).start(HoldMilliseconds);
}

void SliceTimeout() {
    if (!Sliced) return;
    const FrameClock::time_point until = FrameClock::now() + DisplayFrame();
    InSlice = true;
    bool more = true;
    while (more && !Sliced->forgotten && FrameClock::now() < until) more = Sliced->slice();
    InSlice = false;
    ApplyHeldChanges();
    if (more && !Sliced->forgotten) {
        Timer(SliceTimer, SliceTimeout).start(0);
        return;
    }
    Sliced.reset();
    DeliverWaiting();
}

// A modal window that does not close when cancelled is left to its owner: it is not asked twice.
void CancelModalWindows() {
    QWidget* cancelled = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == cancelled) return;
        cancelled = modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
}

// A stop key of the key in slices, wherever it is typed.
bool StopsSlices(QEvent* event) {
    if (event->type() != QEvent::KeyPress || !Sliced || Sliced->forgotten || !Sliced->stop.stop) {
        return false;
    }
    const TMessage msg = KeyDownMessage(*static_cast<QKeyEvent*>(event), nullptr);
    if (AcceleratorOf(Sliced->stop.keys, msg) == nullptr) return false;
    CancelModalWindows();
    // A modal window's loop may have ended the key under it.
    if (Sliced && !Sliced->forgotten) Sliced->stop.stop();
    event->accept();
    return true;
}

// The application's one filter, which sees every event of the program: a stop key ends the key
// in slices, a click makes its window the active one at once, the keyboard's loans are
// followed, and every key aimed at the main
// window is offered to ProcessAppMsg, first as the key going down,
// then as the character it types, and swallows it when taken. Modal dialogs and message boxes
// run loops of their own that never offered keys to the application, so nothing is offered
// while one is open. A key not taken travels on to the parent widgets and is offered again
// on the way; the answer is the same, so it is still not taken. A key aimed at a companion of
// the main window counts as aimed at the main window.
class InputFilter : public QObject {
  public:
    explicit InputFilter(TApplication* app) : app_(app) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (StopsSlices(event) || ActivateClickedWindow(watched, event) ||
            FollowKeyboardLoans(watched, event)) {
            return true;
        }
        if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() != nullptr) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const TDialog* main = app_->MainWindow;
        if (widget == nullptr || main == nullptr || main->Window() == nullptr ||
            KeyWindowOf(widget->window()) != main->Window()->top) {
            return false;
        }
        // While the menu bar has the keyboard, its keys move through the menus; a list of a
        // companion window moves through its lines with the keys any list takes.
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (KeepsListKey(widget, *key)) return false;
        TMessage msg = KeyDownMessage(*key, main->HWindow);
        if (app_->ProcessAppMsg(msg) ||
            (CharMessage(*key, main->HWindow, msg) && app_->ProcessAppMsg(msg))) {
            key->accept();
            return true;
        }
        return false;
    }

  private:
    TApplication* app_;
};

}  // namespace

std::unique_ptr<QObject> MakeInputFilter(TApplication* app) {
    return std::make_unique<InputFilter>(app);
}

bool KeyInHand() {
    return Held || Sliced || UnattendedRun::InProgress();
}

void SetPressedLookHold(int milliseconds) {
    HoldMilliseconds = milliseconds;
}

void SetPressedLookWatcher(std::function<void(bool onScreen)> watcher) {
    Watcher = std::move(watcher);
}

void PressedLookDrawnAtOnce() {
    Watch(false);
}

bool DeliverMessage(DialogWindow* window, ResponseKind kind, TMessage& msg) {
    if (MustWait(window, kind, msg)) {
        Waiting.push_back({window, kind, msg});
        // Input ends a held look at once: a fast typist is never slowed and never overtaken.
        if (Held && Deliveries == 0 && Acts(Waiting.back())) EndHold();
        return true;
    }
    const bool taken = IsInput(kind, msg) ? Act(window, kind, msg) : Dispatch(window, kind, msg);
    DeliverWaiting();
    return taken;
}

void ForgetMessagesOf(const DialogWindow* window) {
    std::erase_if(Waiting, [window](const WaitingMessage& m) { return m.window == window; });
    if (Held && Held->window == window) {
        Held.reset();
        if (HoldTimer != nullptr) HoldTimer->stop();
    }
    if (Sliced && Sliced->window == window) {
        if (InSlice) {
            Sliced->forgotten = true;
        } else {
            Sliced.reset();
        }
    }
}

void HoldPressedLook(DialogWindow* window, std::function<void()> release) {
    if (HoldMilliseconds <= 0 || UnattendedRun::InProgress() || Held || InputWaits()) {
        Watch(false);
        release();
        return;
    }
    Held = Hold{window, std::move(release)};
    const auto untilFrame = NextFrame() - FrameClock::now();
    Timer(HoldTimer, HoldTimeout).start(std::chrono::ceil<std::chrono::milliseconds>(untilFrame));
}

void ContinueInSlices(DialogWindow* window, std::function<bool()> slice, SliceStop stop) {
    Sliced = Slices{window, std::move(slice), std::move(stop)};
    Timer(SliceTimer, SliceTimeout).start(0);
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
