// A keyboard of our own on the Wayland seat, for the keys Qt drops after destroying the
// surface they were sent to.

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

namespace {

// The version of wl_seat whose keyboard events we read (keymap, enter, leave, key, modifiers).
constexpr uint32_t SeatVersion = 4;
// Wayland key codes are evdev codes; XKB numbers the same keys 8 higher.
constexpr uint32_t EvdevToXkb = 8;

struct LateKeys {
    wl_display* display = nullptr;
    wl_seat* seat = nullptr;
    wl_keyboard* keyboard = nullptr;
    QXkbCommon::ScopedXKBContext context;
    QXkbCommon::ScopedXKBKeymap keymap;
    QXkbCommon::ScopedXKBState state;
    uint32_t nativeModifiers = 0;
    std::set<uint32_t> down;            // the keys held down, as our keyboard last heard
    wl_surface* focus = nullptr;        // the surface our keyboard is on
    wl_surface* goneSurface = nullptr;  // a surface Qt has destroyed while it had the keyboard
    std::function<void(QKeyEvent&)> deliver;  // where its keys go until the keyboard moves on
};

LateKeys* Keys = nullptr;

void StopCatching() {
    Keys->goneSurface = nullptr;
    Keys->deliver = nullptr;
}

void OnKeymap(void*, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            Keys->keymap.reset(
                xkb_keymap_new_from_buffer(Keys->context.get(), static_cast<const char*>(text),
                                           strnlen(static_cast<const char*>(text), size),
                                           XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
            munmap(text, size);
            Keys->state.reset(Keys->keymap ? xkb_state_new(Keys->keymap.get()) : nullptr);
        }
    }
    close(fd);
}

// Hands a key on as Qt would have made it.
void Deliver(uint32_t key, bool pressed, uint32_t time) {
    xkb_state* state = Keys->state.get();
    const xkb_keycode_t code = key + EvdevToXkb;
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, code);
    const Qt::KeyboardModifiers modifiers = QXkbCommon::modifiers(state);
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease,
                    QXkbCommon::keysymToQtKey(sym, modifiers, state, code), modifiers, code, sym,
                    Keys->nativeModifiers, QXkbCommon::lookupString(state, code));
    event.setTimestamp(time);
    Keys->deliver(event);
}

bool Catching() {
    return Keys->deliver && Keys->state != nullptr;
}

// The compositor may pick the next window a moment after the closing one has gone: a key
// pressed in between reached no window, and the enter lists it among the keys held down. It
// is handed on as pressed.
void OnEnter(void*, wl_keyboard*, uint32_t, wl_surface* surface, wl_array* keys) {
    std::set<uint32_t> held;
    for (const auto* key = static_cast<const uint32_t*>(keys->data);
         reinterpret_cast<const char*>(key) < static_cast<const char*>(keys->data) + keys->size;
         ++key) {
        held.insert(*key);
        if (Catching() && !Keys->down.contains(*key)) Deliver(*key, true, 0);
    }
    Keys->down = std::move(held);
    Keys->focus = surface;
    StopCatching();
}

// Catching goes on until the next window has the keyboard.
void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {
    Keys->focus = nullptr;
}

void OnKey(void*, wl_keyboard*, uint32_t, uint32_t time, uint32_t key, uint32_t pressed) {
    if (pressed) {
        Keys->down.insert(key);
    } else {
        Keys->down.erase(key);
    }
    if (Catching() && Keys->focus == Keys->goneSurface) Deliver(key, pressed != 0, time);
}

void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                 uint32_t locked, uint32_t group) {
    if (Keys->state != nullptr) {
        xkb_state_update_mask(Keys->state.get(), depressed, latched, locked, 0, 0, group);
    }
    Keys->nativeModifiers = depressed | latched | locked;
}

void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

const wl_keyboard_listener KeyboardListener = {OnKeymap, OnEnter,     OnLeave,
                                               OnKey,    OnModifiers, OnRepeatInfo};

void OnCapabilities(void*, wl_seat* seat, uint32_t capabilities) {
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0 || Keys->keyboard != nullptr) return;
    Keys->keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(Keys->keyboard, &KeyboardListener, nullptr);
}

void OnSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener SeatListener = {OnCapabilities, OnSeatName};

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    if (Keys->seat != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
    Keys->seat = static_cast<wl_seat*>(
        wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, SeatVersion)));
    wl_seat_add_listener(Keys->seat, &SeatListener, nullptr);
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

// Binds the first seat and its keyboard once. They live on the display's default queue, so
// that their events are handled in the order of Qt's own, on the thread that handles those.
bool StartListening(wl_display* display) {
    if (Keys != nullptr) return Keys->keyboard != nullptr;
    Keys = new LateKeys;
    Keys->display = display;
    Keys->context.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    // The seat is announced, then its keyboard; Qt dispatches what comes for them.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    return Keys->keyboard != nullptr;
}

// Starts catching once the window has hidden: Qt has destroyed its surface by then.
class CatchWhenHidden : public QObject {
  public:
    CatchWhenHidden(QWidget* window, wl_surface* surface, std::function<void(QKeyEvent&)> deliver)
        : QObject(window), surface_(surface), deliver_(std::move(deliver)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            if (Keys->focus == surface_) {
                Keys->goneSurface = surface_;
                Keys->deliver = std::move(deliver_);
            }
            deleteLater();
        }
        return false;
    }

  private:
    wl_surface* surface_;
    std::function<void(QKeyEvent&)> deliver_;
};

}  // namespace

void CatchKeysAfterSurfaceGoes(QWidget* window, std::function<void(QKeyEvent&)> deliver) {
    if (window == nullptr || window->windowHandle() == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow("surface", window->windowHandle()));
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (surface == nullptr || display == nullptr || !StartListening(display)) return;
    window->installEventFilter(new CatchWhenHidden(window, surface, std::move(deliver)));
}
