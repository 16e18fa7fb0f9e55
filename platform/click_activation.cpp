// Making a clicked window the active one before the window system says so.

#include "platform/click_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

bool ActivateClickedWindow(QObject* watched, QEvent* event) {
    // Spontaneous events come from the window system; a press the program sends itself activates
    // nothing.
    if (event->type() != QEvent::MouseButtonPress || !event->spontaneous()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // While a modal dialog or a popup is up, a click on another window must not take the
    // activation from it.
    if (widget == nullptr || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    QWidget* window = widget->window();
    if (window->windowType() != Qt::Popup && window->isVisible() &&
        QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
    return false;
}
