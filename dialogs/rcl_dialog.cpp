/*
 * Keeps the Recall dialog's choice as twenty flags with at most one set, which the base class
 * turns into a register number on OK.
 */
#include "dialogs/rcl_dialog.h"

#include "resources/window_ids.h"

TRclDialog::TRclDialog(TDialog* parent, const char* name, int& chosen)
    : TRegisterDialog(parent, name, DialogControl::RecallRegister00, chosen) {
    for (int16_t& flag : Recalled) flag = 0;
}

void TRclDialog::Choose(int n) {
    for (int16_t& flag : Recalled) flag = 0;
    Recalled[n] = 1;
}

bool TRclDialog::CanClose() {
    return HandBackChoice(Recalled);
}
