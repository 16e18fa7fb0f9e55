// Display frames: a window's changes reach the screen at most once a frame.

#include "platform/frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/input_router.h"
#include "platform/unattended_run.h"
#include "platform/window_objects.h"

namespace {

constexpr std::chrono::microseconds FrameOf60HzDisplay{16667};
std::chrono::microseconds Frame = FrameOf60HzDisplay;

FrameClock::time_point LastFrame;  // the clock's epoch until the first frame

bool FrameDue(FrameClock::time_point now) {
    return now >= LastFrame + Frame;
}

// Holds back a window's requests to reach the screen (Qt's UpdateRequest, which paints the
// changed widgets into the window's backing store and hands that to the window system) until
// a frame is due, and then lets one through.
class FramePresenter : public QObject {
  public:
    explicit FramePresenter(QWidget* window) : QObject(window), window_(window) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (held_) Present();
        });
        window->installEventFilter(this);
        All().push_back(this);
    }
    ~FramePresenter() override { std::erase(All(), this); }

    static std::vector<FramePresenter*>& All() {
        static std::vector<FramePresenter*> presenters;
        return presenters;
    }

    void Present() {
        held_ = false;
        timer_.stop();
        LastFrame = FrameClock::now();
        presenting_ = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_, &request);
        presenting_ = false;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || presenting_) return false;
        const FrameClock::time_point now = FrameClock::now();
        if (FrameDue(now)) {
            LastFrame = now;
            held_ = false;
            timer_.stop();
            return false;
        }
        held_ = true;
        if (!timer_.isActive()) {
            timer_.start(std::chrono::ceil<std::chrono::milliseconds>(LastFrame + Frame - now));
        }
        return true;
    }

  private:
    QWidget* window_;
    QTimer timer_;
    bool held_ = false;  // a request waits for the next frame
    bool presenting_ = false;
};

// A control whose text waits for the next frame (in the control itself). The control's handle
// goes with its window, so it is reached only while its widget lives.
struct TextChange {
    HWND control;
    QPointer<QWidget> widget;
};

struct AreaChange {
    QPointer<QWidget> widget;
    QRect area;
};

std::vector<TextChange> HeldTexts;
std::vector<AreaChange> HeldUpdates;
bool ApplyPosted = false;

// A dialog or message box that a key of the run opens shows the keypad as it is by then.
void ApplyFromTheEventLoop() {
    if (ApplyPosted) return;
    ApplyPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            ApplyPosted = false;
            ApplyHeldChanges();
        },
        Qt::QueuedConnection);
}

}  // namespace

void PresentAtMostOnceAFrame(QWidget* window) {
    new FramePresenter(window);
}

std::chrono::microseconds DisplayFrame() {
    return Frame;
}

void SetDisplayFrame(std::chrono::microseconds frame) {
    Frame = frame;
}

FrameClock::time_point NextFrame() {
    return std::max(FrameClock::now(), LastFrame + Frame);
}

void PresentFrame() {
    for (FramePresenter* presenter : FramePresenter::All()) presenter->Present();
}

void PresentNow(QWidget* window) {
    for (FramePresenter* presenter : FramePresenter::All()) {
        if (presenter->parent() == window) {
            presenter->Present();
            return;
        }
    }
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

bool HoldTextForFrame(HWND control, const char* text) {
    if (!UnattendedRun::InProgress() || control->owner == nullptr || control->owner->modal)
        return false;
    control->heldText = text;
    if (!control->textHeld) {
        control->textHeld = true;
        HeldTexts.push_back({control, control->widget});
        ApplyFromTheEventLoop();
    }
    return true;
}

const std::string* HeldText(HWND control) {
    return control->textHeld ? &control->heldText : nullptr;
}

bool HoldUpdateForFrame(QWidget* widget, const QRect& area) {
    if (!UnattendedRun::InProgress()) return false;
    auto held = std::find_if(HeldUpdates.begin(), HeldUpdates.end(),
                             [widget](const AreaChange& h) { return h.widget == widget; });
    if (held == HeldUpdates.end()) {
        HeldUpdates.push_back({widget, area});
    } else {
        held->area = held->area.united(area);
    }
    ApplyFromTheEventLoop();
    return true;
}

void ApplyHeldChanges() {
    for (const TextChange& held : HeldTexts) {
        if (!held.widget) continue;
        held.control->textHeld = false;
        SetControlText(held.control, held.control->heldText.c_str());
    }
    HeldTexts.clear();
    for (const AreaChange& held : HeldUpdates) {
        if (held.widget) held.widget->update(held.area);
    }
    HeldUpdates.clear();
}

UnattendedRun::UnattendedRun() {
    ++open_;
}

UnattendedRun::~UnattendedRun() {
    if (--open_ > 0) return;
    ApplyHeldChanges();
    DeliverWaitingSoon();
}

bool UnattendedRun::NothingShowsNow() {
    return InProgress() && !FrameDue(FrameClock::now());
}
