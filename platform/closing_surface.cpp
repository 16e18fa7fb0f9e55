// Taking a closing window off the screen as Qt destroys it, with the keys sent to it read in.

#include "platform/closing_surface.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Sends what is pending to the compositor once the window has hidden (Qt has then destroyed
// its surface), so that the compositor takes the surface off the screen and destroys it in
// one step: it moves the keyboard to the next window with no moment in between where a key
// typed would go to no window at all.
class FlushWhenHidden : public QObject {
  public:
    FlushWhenHidden(QWidget* window, wl_display* display) : QObject(window), display_(display) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            wl_display_flush(display_);
            deleteLater();
        }
        return false;
    }

  private:
    wl_display* display_;
};

// A round trip brings in every event the compositor sent before it; dispatching them now
// hands the keys among them to the closing window while it still has its surface.
void TakeInEventsSentSoFar(wl_display* display) {
    wl_event_queue* roundTrip = wl_display_create_queue(display);
    wl_display_roundtrip_queue(display, roundTrip);
    wl_event_queue_destroy(roundTrip);
    wl_display_dispatch_pending(display);
}

}  // namespace

void TakeOffScreenNow(QWidget* window) {
    if (window == nullptr || window->windowHandle() == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow("surface", window->windowHandle()));
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (surface == nullptr || display == nullptr) return;
    TakeInEventsSentSoFar(display);
    // A surface without a buffer is unmapped: the compositor has nothing left to fade out.
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
    window->installEventFilter(new FlushWhenHidden(window, display));
}
