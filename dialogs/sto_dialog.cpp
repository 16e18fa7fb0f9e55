/*
 * Keeps the Store dialog's choice as twenty flags, cleared before each new pick so that one at
 * most is set.
 */
#include "dialogs/sto_dialog.h"

#include "resources/window_ids.h"

TSTODialog::TSTODialog(TDialog* parent, const char* name, int& chosen)
    : TRegisterDialog(parent, name, DialogControl::StoreRegister00, chosen) {
    for (int16_t& flag : Stored) flag = 0;
}

void TSTODialog::Choose(int n) {
    for (int16_t& flag : Stored) flag = 0;
    Stored[n] = 1;
}

bool TSTODialog::CanClose() {
    return HandBackChoice(Stored);
}
