#include "dialogs/rcl_dialog.h"

#include "dialogs/messages.h"
#include "engine/abacord.h"
#include "shell/platform/services.h"

TRclDialog::TRclDialog(TDialog* parent, const char* name) : TDialog(parent, name) {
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

namespace {

using R = Response<TRclDialog>;
constexpr ResponseKind Child = ResponseKind::Child;

constexpr R RecallResponses[] = {
    {Child, 270, &TRclDialog::Sto00}, {Child, 271, &TRclDialog::Sto01},
    {Child, 272, &TRclDialog::Sto02}, {Child, 273, &TRclDialog::Sto03},
    {Child, 274, &TRclDialog::Sto04}, {Child, 275, &TRclDialog::Sto05},
    {Child, 276, &TRclDialog::Sto06}, {Child, 277, &TRclDialog::Sto07},
    {Child, 278, &TRclDialog::Sto08}, {Child, 279, &TRclDialog::Sto09},
    {Child, 280, &TRclDialog::Sto10}, {Child, 281, &TRclDialog::Sto11},
    {Child, 282, &TRclDialog::Sto12}, {Child, 283, &TRclDialog::Sto13},
    {Child, 284, &TRclDialog::Sto14}, {Child, 285, &TRclDialog::Sto15},
    {Child, 286, &TRclDialog::Sto16}, {Child, 287, &TRclDialog::Sto17},
    {Child, 288, &TRclDialog::Sto18}, {Child, 289, &TRclDialog::Sto19},
};

}  // namespace

bool TRclDialog::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    return RespondFrom<TRclDialog>(RecallResponses, this, kind, id, msg);
}
