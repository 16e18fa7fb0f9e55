/*
 * Routes each radio button to its register's handler and carries the final choice back to the
 * caller. Respond turns a control id into a register number and searches the table with it; the
 * handler found calls Choose, which a derived dialog supplies. HandBackChoice later reads the
 * flags it is given and writes chosen_ only when one is set.
 */
#include "dialogs/register_dialog.h"

#include "dialogs/messages.h"

namespace {

using R = Response<TRegisterDialog>;
constexpr ResponseKind Child = ResponseKind::Child;

// By register number; Respond turns a button's id into it.
constexpr R RegisterResponses[] = {
    {Child, 0, &TRegisterDialog::Sto00},  {Child, 1, &TRegisterDialog::Sto01},
    {Child, 2, &TRegisterDialog::Sto02},  {Child, 3, &TRegisterDialog::Sto03},
    {Child, 4, &TRegisterDialog::Sto04},  {Child, 5, &TRegisterDialog::Sto05},
    {Child, 6, &TRegisterDialog::Sto06},  {Child, 7, &TRegisterDialog::Sto07},
    {Child, 8, &TRegisterDialog::Sto08},  {Child, 9, &TRegisterDialog::Sto09},
    {Child, 10, &TRegisterDialog::Sto10}, {Child, 11, &TRegisterDialog::Sto11},
    {Child, 12, &TRegisterDialog::Sto12}, {Child, 13, &TRegisterDialog::Sto13},
    {Child, 14, &TRegisterDialog::Sto14}, {Child, 15, &TRegisterDialog::Sto15},
    {Child, 16, &TRegisterDialog::Sto16}, {Child, 17, &TRegisterDialog::Sto17},
    {Child, 18, &TRegisterDialog::Sto18}, {Child, 19, &TRegisterDialog::Sto19},
};

}  // namespace

// The register is written through the reference, so the caller's variable must outlive the dialog.
TRegisterDialog::TRegisterDialog(TDialog* parent, const char* name, int firstId, int& chosen)
    : TDialog(parent, name), firstId_(firstId), chosen_(chosen) {}

bool TRegisterDialog::HandBackChoice(const int16_t (&flags)[20]) {
    for (int i = 0; i < 20; ++i) {
        if (flags[i] != 0) {
            chosen_ = i;
            return true;
        }
    }
    // Both dialogs say it with the Store dialog's words, storing and all.
    ShowDialogMessage(HWindow, MessageName::PickARegister);
    return false;
}

bool TRegisterDialog::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    const unsigned first = static_cast<unsigned>(firstId_);
    // The range is tested before the subtraction because ids are unsigned: with firstId_ 500, id
    // 519 becomes 19, but 499 would wrap to a huge number.
    if (id < first || id >= first + 20) return false;
    return RespondFrom<TRegisterDialog>(RegisterResponses, this, kind, id - first, msg);
}
