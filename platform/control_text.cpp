// A control's text, set at once.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/readable_label.h"
#include "platform/window_objects.h"

// Sets the text without the frame limit that SetWindowText applies first. Changing an edit field's
// text emits textChanged, so Notify runs with EN_CHANGE before this returns. A widget of no listed
// class keeps its text as window title, where TextOf reads it.
void SetControlText(HWND control, const char* text) {
    if (control == nullptr || !control->widget) return;
    const QString value = QString::fromUtf8(text);
    QWidget* widget = control->widget;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        AnnounceLabelText(label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else {
        widget->setWindowTitle(value);
    }
}
