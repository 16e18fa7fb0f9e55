// The closing windows remembered, and the keys that come for them sent on.

#include "platform/late_keys.h"

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "platform/scripted_late_keys.h"
#include "platform/wayland_late_keys.h"
#include "platform/x11_late_keys.h"

namespace {

// A key comes late by a few milliseconds, so the last few closing windows are plenty.
constexpr std::size_t RememberedClosings = 8;

}  // namespace

// Keeps one entry per closing window, newest last, and tells the backend only once the entry is
// complete; a null on either side records nothing.
void LateKeys::Closing(QWidget* closing, QWidget* back) {
    if (closing == nullptr || back == nullptr) return;
    std::erase_if(closings_, [closing](const Closed& c) { return c.window == closing; });
    // Dropping the window's old entry first means that closing it again pushes out no other; a
    // ninth distinct window pushes out the oldest.
    if (closings_.size() == RememberedClosings) closings_.erase(closings_.begin());
    // The native handle is read now, while the widget still exists, as the QPointer turns null
    // with it.
    closings_.push_back({closing, closing->winId(), back});
    WindowSystemCloses(closings_.back());
}

bool LateKeys::SendOnKeyForClosedWindow(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    // Matching needs the live widget, so a key handled after its destruction finds no entry here.
    const auto closed = std::find_if(closings_.begin(), closings_.end(), [window](const Closed& c) {
        return c.window != nullptr && c.window->windowHandle() == window;
    });
    // A window still visible, or shown again, keeps its own keys.
    if (closed == closings_.end() || IsOpen(*closed)) return false;
    return SendOn(*closed, *static_cast<QKeyEvent*>(event));
}

void LateKeys::PassOnKeysReadIn() {
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool LateKeys::IsOpen(const Closed& closing) {
    return closing.window != nullptr && closing.window->isVisible();
}

QWidget* LateKeys::KeyboardNow(const Closed& closing) {
    QWidget* modal = QApplication::activeModalWidget();
    // The closing window may itself still be the active modal one, and must not get its keys back.
    QWidget* target = modal != nullptr && modal != closing.window ? modal : closing.back.data();
    if (target == nullptr || !target->isVisible()) return nullptr;
    return target->window()->windowHandle() != nullptr ? target->window() : nullptr;
}

bool LateKeys::SendOn(const Closed& closing, const QKeyEvent& key) {
    QWidget* target = KeyboardNow(closing);
    if (target == nullptr) return false;
    QKeyEvent moved(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                    key.count());
    // The application's filter sees this event too, but lets it through, since the target is
    // visible.
    QCoreApplication::sendEvent(target->windowHandle(), &moved);
    return true;
}

LateKeys& TheLateKeys() {
    // Never destroyed: a backend's window-system objects go with the connection at exit.
    static LateKeys* const backend = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb")) return NewX11LateKeys();
        // A prefix match, so that "wayland-egl" counts as well as "wayland".
        if (platform.startsWith(QLatin1String("wayland"))) return NewWaylandLateKeys();
        return NewScriptedLateKeys();
    }();
    return *backend;
}
