/*
 * Checks the typed exponent when the dialog is about to close, then either refuses with a message
 * or hands the number to the caller.
 */
#include "dialogs/eex_dialog.h"

#include <cstdlib>

#include "dialogs/messages.h"
#include "platform/controls.h"
#include "resources/window_ids.h"

TGetEEXDialog::TGetEEXDialog(TDialog* parent, const char* name, int16_t& accepted)
    : TDialog(parent, name), accepted_(accepted) {}

bool TGetEEXDialog::CanClose() {
    GetDlgItemText(HWindow, DialogControl::ExponentField, eek, sizeof eek);
    // Three characters cannot overflow; text without digits reads as 0.
    const long n = std::strtol(eek, nullptr, 10);
    if (n == 0 || n < -99 || n > 99) {
        ShowDialogMessage(HWindow, MessageName::ExponentOutOfRange);
        return false;
    }
    EEX = static_cast<int16_t>(n);
    // Written only on acceptance, so a refused entry leaves the caller's variable unchanged.
    accepted_ = EEX;
    return true;
}
