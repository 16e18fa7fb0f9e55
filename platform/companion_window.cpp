#include "platform/companion_window.h"

#include <QWidget>

#include "platform/accessible_factory.h"
#include "platform/window_objects.h"

namespace {

const char* const CompanionProperty = "companionOf";

}  // namespace

void MakeCompanionWindow(QWidget* companion, HWND owner) {
    if (companion == nullptr) return;
    companion->setParent(TopWidgetOf(owner), Qt::Window);
    companion->setAttribute(Qt::WA_QuitOnClose, false);
    companion->setProperty(CompanionProperty, true);
    ReadAsFrame(companion);
}

const QWidget* KeyWindowOf(const QWidget* window) {
    if (window != nullptr && window->property(CompanionProperty).toBool() &&
        window->parentWidget() != nullptr) {
        return window->parentWidget()->window();
    }
    return window;
}
