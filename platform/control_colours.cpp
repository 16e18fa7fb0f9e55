// The colours of a dialog and its controls, as the dialog object chooses them through
// WM_CTLCOLOR. A window that does not answer keeps the standard look.

#include <QPalette>
#include <QWidget>

#include "platform/gdi_objects.h"
#include "platform/window_objects.h"

namespace {

uint16_t ColourKindOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::GroupBox:
        case ControlKind::AutoRadioButton: return CTLCOLOR_BTN;
        case ControlKind::Static:
        case ControlKind::BlackFrame:
        case ControlKind::Icon: return CTLCOLOR_STATIC;
        case ControlKind::Edit: return CTLCOLOR_EDIT;
        case ControlKind::ListBox: return CTLCOLOR_LISTBOX;
    }
    return CTLCOLOR_STATIC;
}

// Asks the dialog object; the brush it returns, or nullptr when it leaves the choice to us.
// What it sets on the context is left in dc.
HBRUSH AskColours(DialogWindow* window, HWND control, uint16_t kind, HDC__& dc) {
    TMessage msg;
    msg.Message = WM_CTLCOLOR;
    msg.WParam = reinterpret_cast<uintptr_t>(&dc);
    msg.LP.Hi = static_cast<int16_t>(kind);
    msg.Control = control;
    if (!window->SendWindowMessage(msg)) return nullptr;
    return reinterpret_cast<HBRUSH>(msg.Result);
}

void ApplyToControl(QWidget* widget, uint16_t kind, HBRUSH brush, const HDC__& dc) {
    QPalette palette = widget->palette();
    if (dc.textColourSet) {
        const QColor text(dc.textColour & 0xff, (dc.textColour >> 8) & 0xff,
                          (dc.textColour >> 16) & 0xff);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
    }
    if (brush->hollow) {
        widget->setAutoFillBackground(false);  // what lies behind the control shows
    } else if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX) {
        palette.setColor(QPalette::Base, brush->colour);
    } else {
        palette.setColor(QPalette::Window, brush->colour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

QColor DialogBackground(DialogWindow* window) {
    HDC__ dc;
    HBRUSH brush = AskColours(window, &window->clientHandle, CTLCOLOR_DLG, dc);
    if (brush == nullptr || brush->hollow) return window->client->palette().color(QPalette::Window);
    return brush->colour;
}

void ApplyControlColours(DialogWindow* window) {
    window->client->SetBackground(DialogBackground(window));
    for (const auto& control : window->controls) {
        if (!control->widget) continue;
        const uint16_t kind = ColourKindOf(control->kind);
        HDC__ dc;
        if (HBRUSH brush = AskColours(window, control.get(), kind, dc)) {
            ApplyToControl(control->widget, kind, brush, dc);
        }
    }
}
