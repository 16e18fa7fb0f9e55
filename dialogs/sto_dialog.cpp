#include "dialogs/sto_dialog.h"

#include "dialogs/messages.h"
#include "engine/abacord.h"
#include "shell/platform/services.h"

TSTODialog::TSTODialog(TDialog* parent, const char* name) : TDialog(parent, name) {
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

namespace {

using R = Response<TSTODialog>;
constexpr ResponseKind Child = ResponseKind::Child;

constexpr R StoreResponses[] = {
    {Child, 250, &TSTODialog::Sto00}, {Child, 251, &TSTODialog::Sto01},
    {Child, 252, &TSTODialog::Sto02}, {Child, 253, &TSTODialog::Sto03},
    {Child, 254, &TSTODialog::Sto04}, {Child, 255, &TSTODialog::Sto05},
    {Child, 256, &TSTODialog::Sto06}, {Child, 257, &TSTODialog::Sto07},
    {Child, 258, &TSTODialog::Sto08}, {Child, 259, &TSTODialog::Sto09},
    {Child, 260, &TSTODialog::Sto10}, {Child, 261, &TSTODialog::Sto11},
    {Child, 262, &TSTODialog::Sto12}, {Child, 263, &TSTODialog::Sto13},
    {Child, 264, &TSTODialog::Sto14}, {Child, 265, &TSTODialog::Sto15},
    {Child, 266, &TSTODialog::Sto16}, {Child, 267, &TSTODialog::Sto17},
    {Child, 268, &TSTODialog::Sto18}, {Child, 269, &TSTODialog::Sto19},
};

}  // namespace

bool TSTODialog::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    return RespondFrom<TSTODialog>(StoreResponses, this, kind, id, msg);
}
