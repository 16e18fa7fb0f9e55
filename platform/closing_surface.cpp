// Taking a closing window off the screen before Qt destroys it.

#include "platform/closing_surface.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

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
    // A surface without a buffer is unmapped: the compositor has nothing left to fade out.
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
    wl_display_flush(display);
}
