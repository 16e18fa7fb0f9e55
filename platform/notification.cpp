// A notification is a child widget of the window that is never drawn: it is hidden, given the
// new text and shown again, and a screen reader that sees a notification appear reads it.
// Readers leave aside the text and name changes of a label they are not on, and Orca has no
// ear for announcements; a notification that appears it presents.

#include "platform/notification.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/accessible_factory.h"
#include "platform/screen_pixels_accessible.h"
#include "platform/window_objects.h"

namespace {

// The text is a label inside: a reader speaks the notification's role and then the labels it
// holds, and keeps those in its list of notifications and shows them on a braille display.
class NotificationWidget : public QWidget {
  public:
    explicit NotificationWidget(QWidget* window) : QWidget(window), label(new QLabel(this)) {
        setFixedSize(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QLabel* label;
};

class NotificationAccessible : public ScreenPixelsWidgetAccessible {
  public:
    explicit NotificationAccessible(NotificationWidget* notification)
        : ScreenPixelsWidgetAccessible(notification, QAccessible::Notification) {}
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
    if (window != nullptr) AnnounceNotification(window->widget.data(), text);
}

void AnnounceNotification(QWidget* window, const char* text) {
    if (!QAccessible::isActive() || window == nullptr) return;
    NotificationWidget* notification = NotificationOf(window);
    notification->hide();
    // Named as it reads, so that every reader, and every build of Qt's own label interface,
    // takes the text for its name; a reader is told of the new name.
    const QString said = QString::fromUtf8(text);
    notification->label->setText(said);
    notification->label->setAccessibleName(said);
    notification->show();
}
