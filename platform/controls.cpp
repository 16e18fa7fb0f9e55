// Services for windows and controls.

#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "platform/frames.h"
#include "platform/readable_label.h"
#include "platform/window_objects.h"

namespace {

// Null until SetMainDialogWindow runs. The window is not owned here, and MainClientHandle returns
// the address of a member inside it, so that handle lasts only as long as the window does.
DialogWindow* MainDialog = nullptr;

// Push and radio buttons both go through the QAbstractButton case; a widget of no listed type,
// such as a list, gives its window title.
QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return widget->windowTitle();
}

}  // namespace

void SetMainDialogWindow(DialogWindow* window) {
    MainDialog = window;
}

HWND MainClientHandle() {
    return MainDialog != nullptr ? &MainDialog->clientHandle : nullptr;
}

// While a modal window is active, only widgets inside that same window pass. The push buttons'
// click handler in MakeControl asks this before it notifies the dialog.
bool InputBlocked(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return !widget->isEnabled() || (modal != nullptr && modal != widget->window());
}

QWidget* TopWidgetOf(HWND window) {
    if (window == nullptr || !window->widget) return nullptr;
    return window->widget->window();
}

// Where a template repeats an id, the first control built with it is found, since BuildControls
// fills the map with try_emplace.
HWND GetDlgItem(HWND dialog, int id) {
    if (dialog == nullptr || dialog->owner == nullptr) return nullptr;
    const auto found = dialog->owner->controlsById.find(id);
    if (found == dialog->owner->controlsById.end() || !found->second->widget) return nullptr;
    return found->second;
}

void SetWindowText(HWND control, const char* text) {
    if (control == nullptr || !control->widget || HoldTextForFrame(control, text)) return;
    SetControlText(control, text);
}

int GetWindowText(HWND control, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    if (control == nullptr || !control->widget) return 0;
    // Text held for the next frame is newer than what the widget shows, so a read right after
    // SetWindowText gives the text just set.
    const std::string* held = HeldText(control);
    const QByteArray text =
        held != nullptr ? QByteArray::fromStdString(*held) : TextOf(control->widget).toUtf8();
    // Leaves room for the terminator: with size 5, a text of 8 bytes gives 4 bytes and the
    // terminator in buffer[4].
    const int count = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), static_cast<size_t>(count));
    buffer[count] = '\0';
    return count;
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

// Messages other than BM_SETSTATE do nothing, and the result is 0 in every case. setDown changes
// the look without emitting clicked, so the dialog gets no BN_CLICKED from it.
intptr_t SendMessage(HWND control, unsigned message, uintptr_t wParam, intptr_t) {
    if (control == nullptr || !control->widget) return 0;
    if (message == BM_SETSTATE) {
        if (auto* button = qobject_cast<QAbstractButton*>(control->widget.data())) {
            button->setDown(wParam != 0);
        }
    }
    return 0;
}

void GetClientRect(HWND window, RECT* rect) {
    if (rect == nullptr) return;
    *rect = RECT{};
    // The rectangle is already zeroed here, so a missing window leaves an empty one, in which
    // PtInRect finds no point.
    if (window == nullptr || !window->widget) return;
    rect->right = static_cast<int16_t>(window->widget->width());
    rect->bottom = static_cast<int16_t>(window->widget->height());
}

// Rectangles that share an edge never both hold a point: of one from 0 to 40 and one from 40 to
// 80, x 40 is in the second only.
bool PtInRect(const RECT* rect, POINT point) {
    return rect != nullptr && point.x >= rect->left && point.x < rect->right &&
           point.y >= rect->top && point.y < rect->bottom;
}
