// A closing window taken off the Wayland screen as Qt destroys it, the keys sent to it read in
// before, and a keyboard of our own for the keys sent to it after.

#include "platform/wayland_late_keys.h"

#include <QtGui/private/qxkbcommon_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <set>

#include "platform/late_keys.h"

namespace {

// The version of wl_seat whose keyboard events we read (keymap, enter, leave, key, modifiers).
constexpr uint32_t SeatVersion = 4;
// Wayland key codes are evdev codes; XKB numbers the same keys 8 higher.
constexpr uint32_t EvdevToXkb = 8;

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}

// The window's surface while Qt has one for it, else nullptr.
wl_surface* SurfaceOf(QWindow* window) {
    if (window == nullptr) return nullptr;
    return static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", window));
}

// The window of ours that has this surface; the surface must be alive.
QWindow* WindowOf(wl_surface* surface) {
    if (surface == nullptr) return nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (SurfaceOf(window) == surface) return window;
    }
    return nullptr;
}

// A round trip brings in every event the compositor sent before it; dispatching them now
// hands the keys among them to the closing window while it still has its surface.
void TakeInEventsSentSoFar(wl_display* display) {
    wl_event_queue* roundTrip = wl_display_create_queue(display);
    wl_display_roundtrip_queue(display, roundTrip);
    wl_event_queue_destroy(roundTrip);
    wl_display_dispatch_pending(display);
}

class WaylandLateKeys : public LateKeys {
  protected:
    void WindowSystemCloses(const Closed& closing) override {
        QWidget* widget = closing.window;
        wl_surface* surface = SurfaceOf(widget->windowHandle());
        if (surface == nullptr || !StartListening()) return;
        TakeInEventsSentSoFar(display_);
        // The round trip may have moved our keyboard already.
        const bool hadKeyboard = focus_ != nullptr && focus_ == widget->windowHandle();
        // A surface without a buffer is unmapped: the compositor has nothing left to fade out.
        wl_surface_attach(surface, nullptr, 0, 0);
        wl_surface_commit(surface);
        widget->installEventFilter(new WhenHidden(this, closing, hadKeyboard ? focusMoves_ : -1));
    }

  private:
    enum class Catching { No, FromClosedWindow, UntilNextEnter };

    // Once the window has hidden (Qt has then destroyed its surface): what is pending goes to
    // the compositor, so that it takes the surface off the screen and destroys it in one step
    // and moves the keyboard to the next window with no moment in between where a key typed
    // would go to no window at all; and the keys it still sends the window are caught, if our
    // keyboard was on it and has not moved since.
    class WhenHidden : public QObject {
      public:
        WhenHidden(WaylandLateKeys* keys, const Closed& closing, int focusMoves)
            : QObject(closing.window), keys_(keys), closing_(closing), focusMoves_(focusMoves) {}

      protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Hide) return false;
            wl_display_flush(keys_->display_);
            if (focusMoves_ == keys_->focusMoves_) {
                keys_->caught_ = closing_;
                keys_->catching_ = Catching::FromClosedWindow;
            }
            deleteLater();
            return false;
        }

      private:
        WaylandLateKeys* keys_;
        Closed closing_;
        int focusMoves_;  // as counted when the window closed, or -1 if it had no keyboard
    };

    // Binds the first seat and its keyboard once. They live on the display's default queue,
    // so that their events are handled in the order of Qt's own, on the thread that handles
    // those.
    bool StartListening() {
        if (display_ != nullptr) return keyboard_ != nullptr;
        display_ = static_cast<wl_display*>(Native()->nativeResourceForIntegration("wl_display"));
        if (display_ == nullptr) return false;
        context_.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        wl_registry* registry = wl_display_get_registry(display_);
        wl_registry_add_listener(registry, &RegistryListener, this);
        // The seat is announced, then its keyboard; Qt dispatches what comes for them.
        wl_display_roundtrip(display_);
        wl_display_roundtrip(display_);
        wl_registry_destroy(registry);
        return keyboard_ != nullptr;
    }

    // Hands a key on as Qt would have made it.
    void Deliver(uint32_t key, bool pressed, uint32_t time) {
        xkb_state* state = state_.get();
        const xkb_keycode_t code = key + EvdevToXkb;
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, code);
        const Qt::KeyboardModifiers modifiers = QXkbCommon::modifiers(state);
        QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease,
                        QXkbCommon::keysymToQtKey(sym, modifiers, state, code), modifiers, code,
                        sym, nativeModifiers_, QXkbCommon::lookupString(state, code));
        event.setTimestamp(time);
        SendOn(caught_, event);
    }

    static WaylandLateKeys* Of(void* data) { return static_cast<WaylandLateKeys*>(data); }

    static void OnKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
        WaylandLateKeys* keys = Of(data);
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                keys->keymap_.reset(xkb_keymap_new_from_buffer(
                    keys->context_.get(), static_cast<const char*>(text),
                    strnlen(static_cast<const char*>(text), size), XKB_KEYMAP_FORMAT_TEXT_V1,
                    XKB_KEYMAP_COMPILE_NO_FLAGS));
                munmap(text, size);
                keys->state_.reset(keys->keymap_ ? xkb_state_new(keys->keymap_.get()) : nullptr);
            }
        }
        close(fd);
    }

    // The compositor may pick the next window a moment after the closed one has gone: a key
    // pressed in between reached no window, and the enter lists it among the keys held down.
    // It is handed on as pressed. Catching ends here: the next window has the keyboard.
    static void OnEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array* held) {
        WaylandLateKeys* keys = Of(data);
        std::set<uint32_t> down;
        for (const auto* key = static_cast<const uint32_t*>(held->data);
             reinterpret_cast<const char*>(key) < static_cast<const char*>(held->data) + held->size;
             ++key) {
            down.insert(*key);
            if (keys->catching_ != Catching::No && keys->state_ != nullptr &&
                !keys->down_.contains(*key)) {
                keys->Deliver(*key, true, 0);
            }
        }
        keys->down_ = std::move(down);
        keys->focus_ = WindowOf(surface);
        ++keys->focusMoves_;
        keys->catching_ = Catching::No;
    }

    static void OnLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
        WaylandLateKeys* keys = Of(data);
        keys->focus_ = nullptr;
        ++keys->focusMoves_;
        if (keys->catching_ == Catching::FromClosedWindow) {
            keys->catching_ = Catching::UntilNextEnter;
        }
    }

    static void OnKey(void* data, wl_keyboard*, uint32_t, uint32_t time, uint32_t key,
                      uint32_t pressed) {
        WaylandLateKeys* keys = Of(data);
        if (pressed) {
            keys->down_.insert(key);
        } else {
            keys->down_.erase(key);
        }
        if (keys->catching_ == Catching::FromClosedWindow && keys->state_ != nullptr) {
            keys->Deliver(key, pressed != 0, time);
        }
    }

    static void OnModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed,
                            uint32_t latched, uint32_t locked, uint32_t group) {
        WaylandLateKeys* keys = Of(data);
        if (keys->state_ != nullptr) {
            xkb_state_update_mask(keys->state_.get(), depressed, latched, locked, 0, 0, group);
        }
        keys->nativeModifiers_ = depressed | latched | locked;
    }

    static void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

    static constexpr wl_keyboard_listener KeyboardListener = {OnKeymap, OnEnter,     OnLeave,
                                                              OnKey,    OnModifiers, OnRepeatInfo};

    static void OnCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
        WaylandLateKeys* keys = Of(data);
        if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0 || keys->keyboard_ != nullptr) {
            return;
        }
        keys->keyboard_ = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(keys->keyboard_, &KeyboardListener, keys);
    }

    static void OnSeatName(void*, wl_seat*, const char*) {}

    static constexpr wl_seat_listener SeatListener = {OnCapabilities, OnSeatName};

    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
        WaylandLateKeys* keys = Of(data);
        if (keys->seat_ != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
        keys->seat_ = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, SeatVersion)));
        wl_seat_add_listener(keys->seat_, &SeatListener, keys);
    }

    static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

    static constexpr wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

    wl_display* display_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    QXkbCommon::ScopedXKBContext context_;
    QXkbCommon::ScopedXKBKeymap keymap_;
    QXkbCommon::ScopedXKBState state_;
    uint32_t nativeModifiers_ = 0;
    std::set<uint32_t> down_;  // the keys held down, as our keyboard last heard
    QPointer<QWindow> focus_;  // the window our keyboard is on
    int focusMoves_ = 0;       // the enters and leaves our keyboard has heard
    Catching catching_ = Catching::No;
    Closed caught_;  // the closed window whose keys are caught
};

}  // namespace

LateKeys* NewWaylandLateKeys() {
    return new WaylandLateKeys;
}
