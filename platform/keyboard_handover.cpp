// Handing the keys that still come to a closing modal window to the window that gets the
// keyboard back.
//
// A key typed right after the closing key reaches Qt in one of two ways. Read from the window
// system before the closing key was handled, it is already addressed to the closing window's
// QWindow, and is handled once that window is hidden: the application filter below sends it
// on. Read after the window was destroyed, it names a native window Qt no longer knows, and
// Qt would drop it unread: on X11 the native filter below readdresses it before Qt looks.

#include "platform/keyboard_handover.h"

#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/closing_surface.h"
#include "platform/wayland_late_keys.h"

namespace {

// The closing windows remembered: a key comes late by a few milliseconds, so the last few
// windows are plenty.
constexpr std::size_t RememberedClosings = 8;

struct Closing {
    QPointer<QWidget> window;
    WId nativeWindow;  // the window system's handle, which outlives the widget's
    QPointer<QWidget> back;
};

class Handover : public QObject, public QAbstractNativeEventFilter {
  public:
    using QObject::QObject;

    void Remember(QWidget* closing, QWidget* back) {
        std::erase_if(closings_, [closing](const Closing& c) { return c.window == closing; });
        if (closings_.size() == RememberedClosings) closings_.erase(closings_.begin());
        closings_.push_back({closing, closing->winId(), back});
    }

  protected:
    // A key addressed to a closed window's QWindow goes to the window that has the keyboard
    // now, in its place. Only keys the window system sent are addressed to a QWindow; keys
    // sent to a widget by the program itself are left alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr) return false;
        const Closing* closing = ClosedWith(window);
        return closing != nullptr && SendOn(*closing, *static_cast<QKeyEvent*>(event));
    }

    // X11: a key for a closed window whose native window is gone is addressed to the window
    // that has the keyboard now.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // A key release has the same layout as a key press.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        for (const Closing& closing : closings_) {
            if (closing.nativeWindow != key->event || IsOpen(closing.window)) continue;
            if (QWidget* target = KeyboardNow(closing)) {
                key->event = static_cast<xcb_window_t>(target->winId());
                key->child = XCB_WINDOW_NONE;
            }
            break;
        }
        return false;
    }

  public:
    // Sends a key that came for the closed window to the window that has the keyboard now, as
    // if it had been typed there. False when there is none.
    static bool SendOn(const Closing& closing, const QKeyEvent& key) {
        QWidget* target = KeyboardNow(closing);
        if (target == nullptr) return false;
        QKeyEvent moved(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                        key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                        key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(target->windowHandle(), &moved);
        return true;
    }

  private:
    static bool IsOpen(const QPointer<QWidget>& window) {
        return window != nullptr && window->isVisible();
    }

    const Closing* ClosedWith(const QWindow* window) const {
        const auto found =
            std::find_if(closings_.begin(), closings_.end(), [window](const Closing& c) {
                return c.window != nullptr && c.window->windowHandle() == window;
            });
        return found == closings_.end() || IsOpen(found->window) ? nullptr : &*found;
    }

    // A modal window opened since takes the keys; else the window the keyboard went back to.
    static QWidget* KeyboardNow(const Closing& closing) {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* target = modal != nullptr && modal != closing.window ? modal : closing.back.data();
        if (target == nullptr || !target->isVisible()) return nullptr;
        return target->window()->windowHandle() != nullptr ? target->window() : nullptr;
    }

    std::vector<Closing> closings_;
};

Handover* TheHandover() {
    static QPointer<Handover> handover;
    if (handover == nullptr) {
        handover = new Handover(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(handover);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QCoreApplication::instance()->installNativeEventFilter(handover);
        }
    }
    return handover;
}

}  // namespace

void PassOnLateKeys(QWidget* closing, QWidget* back) {
    if (closing != nullptr && back != nullptr) TheHandover()->Remember(closing, back);
}

void HandKeyboardBack(QWidget* closing, QWidget* back) {
    if (closing == nullptr) return;
    PassOnLateKeys(closing, back);
    CatchKeysAfterSurfaceGoes(closing, [late = Closing{closing, closing->winId(), back}](
                                           QKeyEvent& key) { Handover::SendOn(late, key); });
    // The window system moves the keyboard before the closing window goes, so that no key
    // falls between the two windows.
    if (back != nullptr && back->isVisible()) back->activateWindow();
    TakeOffScreenNow(closing);
}

void PassOnKeysTakenInForClosedWindows() {
    QWindowSystemInterface::flushWindowSystemEvents();
}
