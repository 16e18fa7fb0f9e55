// Message boxes: real modal QMessageBoxes, so the desktop and screen readers see ordinary ones.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/keyboard_handover.h"
#include "platform/services.h"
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

int MessageBox(HWND owner, const char* text, const char* caption, unsigned style) {
    EndMenuMode();
    QWidget* parent = TopWidgetOf(owner);
    const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
    if (parent == nullptr) parent = hadKeyboard;
    QMessageBox box(IconOf(style), QString::fromUtf8(caption), QString::fromUtf8(text),
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // As on the old system, the owner gets the keyboard back, also with no window manager;
    // when a companion of the owner had it, the companion does.
    const QPointer<QWidget> back = hadKeyboard != nullptr ? hadKeyboard.data() : parent;
    // A box closes right after the click of its button (by Return or Escape too), without a
    // call of done(): it hands the keyboard back at that click, like every closing dialog.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&box, &back] { HandKeyboardBack(&box, back); });
    box.exec();
    PassOnKeysTakenInForClosedWindows();
    if (back != nullptr) back->activateWindow();
    return IDOK;
}
