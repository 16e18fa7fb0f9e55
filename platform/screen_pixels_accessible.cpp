/*
 * Converts between Qt's global coordinates and native screen pixels, scaled for the window that
 * holds the widget. Hit testing runs a screen point back through that conversion before asking Qt
 * for the child there.
 */
#include "platform/screen_pixels_accessible.h"

#include <private/qhighdpiscaling_p.h>

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace {

const QWindow* WindowOf(const QWidget* widget) {
    return widget != nullptr ? widget->window()->windowHandle() : nullptr;
}

}  // namespace

QRect ToScreenPixels(const QRect& rect, const QWidget* widget) {
    return QHighDpi::toNativeGlobalPosition(rect, WindowOf(widget));
}

QPoint FromScreenPixels(const QPoint& point, const QWidget* widget) {
    return QHighDpi::fromNativeGlobalPosition(point, WindowOf(widget));
}

QAccessibleInterface* ControlAt(const QWidget* parent, QPoint point) {
    if (parent == nullptr) return nullptr;
    QWidget* control = parent->childAt(parent->mapFromGlobal(FromScreenPixels(point, parent)));
    // childAt() gives the deepest widget, so climb until the direct child of parent is reached.
    while (control != nullptr && control->parentWidget() != parent) {
        control = control->parentWidget();
    }
    return control != nullptr ? QAccessible::queryAccessibleInterface(control) : nullptr;
}
