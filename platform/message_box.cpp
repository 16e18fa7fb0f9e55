// Message boxes: real modal QMessageBoxes, so the desktop and screen readers see ordinary ones.

#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/keyboard_loan.h"
#include "platform/window_objects.h"

namespace {

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & 0xF0) {
        case MB_ICONSTOP: return QMessageBox::Critical;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONASTERISK: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

// As on the old system, the control that had the keyboard gets it back, also with no window
// manager; it may be in a companion of the owner.
int MessageBox(HWND owner, const char* text, const char* caption, unsigned style) {
    QWidget* parent = TopWidgetOf(owner);
    if (parent == nullptr) parent = QApplication::activeWindow();
    KeyboardBorrowingDialog<QMessageBox> box(IconOf(style), QString::fromUtf8(caption),
                                             QString::fromUtf8(text), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    ExecWithKeyboardLent(box);
    return IDOK;
}
