// Readdressing the X11 keys for destroyed windows.

#include "platform/x11_late_keys.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/late_keys.h"

namespace {

class X11LateKeys : public LateKeys, public QAbstractNativeEventFilter {
  public:
    X11LateKeys() { QCoreApplication::instance()->installNativeEventFilter(this); }

  protected:
    // The native window is known by its handle, remembered as the window closes.
    void WindowSystemCloses(const Closed&) override {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // A key release has the same layout as a key press.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        for (const Closed& closing : Closings()) {
            if (closing.nativeWindow != key->event || IsOpen(closing)) continue;
            if (QWidget* target = KeyboardNow(closing)) {
                key->event = static_cast<xcb_window_t>(target->winId());
                key->child = XCB_WINDOW_NONE;
            }
            break;
        }
        return false;
    }
};

}  // namespace

LateKeys* NewX11LateKeys() {
    return new X11LateKeys;
}
