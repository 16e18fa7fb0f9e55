// Message boxes of the table's rows.

#include "dialogs/messages.h"

#include "platform/message_box.h"

unsigned MessageBoxStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop: return MB_OK | MB_ICONSTOP;
        case MessageIcon::Asterisk: return MB_OK | MB_ICONASTERISK;
        // Exclamation lands here, as would any icon added to the enum without a case.
        default: return MB_OK | MB_ICONEXCLAMATION;
    }
}

void ShowDialogMessage(HWND dialog, MessageName name) {
    const MessageRow& row = MessageOf(name);
    // The temporary text lives until the whole statement ends, so its pointer outlasts the call.
    MessageBox(dialog, MessageText(name).c_str(), row.caption, MessageBoxStyle(row.icon));
}
