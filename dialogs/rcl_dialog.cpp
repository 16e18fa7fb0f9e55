#include "dialogs/rcl_dialog.h"

#include "dialogs/messages.h"
#include "engine/abacord.h"
#include "shell/platform/services.h"

TRclDialog::TRclDialog(TDialog* parent, const char* name) : TRegisterDialog(parent, name, 270) {
    for (int16_t& flag : Recalled) flag = 0;
}

void TRclDialog::Choose(int n) {
    for (int16_t& flag : Recalled) flag = 0;
    Recalled[n] = 1;
}

bool TRclDialog::CanClose() {
    for (int i = 0; i < 20; ++i) {
        if (Recalled[i] != 0) {
            stack.X = Reg[i];
            return true;
        }
    }
    // The same words as the Store dialog's, storing and all.
    MessageBox(HWindow, PickARegister, CantLeaveYet, MB_OK | MB_ICONSTOP);
    return false;
}
