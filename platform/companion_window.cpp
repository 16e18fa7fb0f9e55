/*
 * Ties a companion window to its owner through dynamic properties set on the widgets themselves.
 * MakeCompanionWindow sets the mark that makes KeyWindowOf answer with the owner's window, and
 * KeepListKeys sets the one that lets KeepsListKey claim the movement keys for a view. A widget
 * without the mark reads as false and is treated as an ordinary window or view.
 */
#include "platform/companion_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/accessible_factory.h"
#include "platform/extra_shortcuts.h"
#include "platform/window_objects.h"

namespace {

const char* const CompanionProperty = "companionOf";
const char* const ListKeysProperty = "keepsListKeys";

bool IsListKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

// Shares the owner's desktop shortcuts when the companion is first shown: it has its own
// actions by then.
class ShareShortcutsOnFirstShow : public QObject {
  public:
    explicit ShareShortcutsOnFirstShow(QWidget* companion) : QObject(companion) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* companion = static_cast<QWidget*>(watched);
            ShareExtraShortcuts(companion, companion->parentWidget());
            // Removed here because deleteLater waits for the event loop, and another Show before
            // then would share the shortcuts twice.
            companion->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void MakeCompanionWindow(QWidget* companion, HWND owner) {
    if (companion == nullptr) return;
    // Qt::Window keeps it a top-level window although it now has a parent; setParent also hides
    // it, so it must be shown afterwards.
    companion->setParent(TopWidgetOf(owner), Qt::Window);
    companion->setAttribute(Qt::WA_QuitOnClose, false);
    companion->setProperty(CompanionProperty, true);
    companion->installEventFilter(new ShareShortcutsOnFirstShow(companion));
    ReadAsFrame(companion);
}

const QWidget* KeyWindowOf(const QWidget* window) {
    if (window != nullptr && window->property(CompanionProperty).toBool() &&
        window->parentWidget() != nullptr) {
        return window->parentWidget()->window();
    }
    return window;
}

void KeepListKeys(QWidget* view) {
    if (view != nullptr) view->setProperty(ListKeysProperty, true);
}

bool KeepsListKey(const QWidget* widget, const QKeyEvent& key) {
    return widget != nullptr && widget->property(ListKeysProperty).toBool() && IsListKey(key.key());
}
