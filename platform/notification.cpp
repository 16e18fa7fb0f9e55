// A notification is a child widget of the window that is never drawn: it is hidden, given the
// new text and shown again, and a screen reader that sees a notification appear reads it.
// Readers leave aside the text and name changes of a label they are not on, and Qt's bridge
// sends an announcement no reader of this desktop handles; an appearing notification they
// all present.

#include "platform/notification.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "platform/accessible_factory.h"
#include "platform/window_objects.h"

namespace {

class NotificationWidget : public QWidget {
  public:
    explicit NotificationWidget(QWidget* window) : QWidget(window) {
        setFixedSize(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString text;
};

class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(NotificationWidget* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<NotificationWidget*>(widget())->text;
        return QString();
    }
};

// The window's notification, made when first needed. (The widget has no meta-object of its
// own, so Qt's casts would take any child widget for it.)
NotificationWidget* NotificationOf(QWidget* window) {
    for (QObject* child : window->children()) {
        if (auto* notification = dynamic_cast<NotificationWidget*>(child)) return notification;
    }
    auto* notification = new NotificationWidget(window);
    UseOurInterface<NotificationAccessible>(notification);
    return notification;
}

}  // namespace

QAccessibleInterface* NotificationInterface(QObject* object) {
    auto* notification = dynamic_cast<NotificationWidget*>(object);
    return notification != nullptr ? new NotificationAccessible(notification) : nullptr;
}

bool AssistiveToolListening() {
    return QAccessible::isActive();
}

void AnnounceNotification(HWND window, const char* text) {
    if (!QAccessible::isActive() || window == nullptr || !window->widget) return;
    NotificationWidget* notification = NotificationOf(window->widget);
    notification->hide();
    notification->text = QString::fromUtf8(text);
    // A reader that kept the old name asks again.
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    notification->show();
}
