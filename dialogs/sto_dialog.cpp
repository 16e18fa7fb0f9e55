#include "dialogs/sto_dialog.h"

#include "dialogs/messages.h"
#include "engine/abacord.h"
#include "shell/platform/services.h"

TSTODialog::TSTODialog(TDialog* parent, const char* name) : TRegisterDialog(parent, name, 250) {
    for (int i = 0; i < 20; ++i) {
        TempReg[i] = Reg[i];
        Stored[i] = 0;
    }
}

void TSTODialog::Choose(int n) {
    for (int16_t& flag : Stored) flag = 0;
    TempReg[n] = static_cast<double>(stack.X);
    Stored[n] = 1;
}

bool TSTODialog::CanClose() {
    for (int i = 0; i < 20; ++i) {
        if (Stored[i] != 0) {
            Reg[i] = TempReg[i];
            return true;
        }
    }
    MessageBox(HWindow, PickARegister, CantLeaveYet, MB_OK | MB_ICONSTOP);
    return false;
}
