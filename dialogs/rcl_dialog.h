#pragma once
// The Recall dialog: the register the user picks goes into X, once OK is chosen.

#include <cstdint>

#include "shell/platform/classlib.h"

class TRclDialog : public TDialog {
  public:
    TRclDialog(TDialog* parent, const char* name);

    bool CanClose() override;
    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override;

    // The radio button of each register, ids 270 to 289.
    void Sto00(TMessage&) { Choose(0); }
    void Sto01(TMessage&) { Choose(1); }
    void Sto02(TMessage&) { Choose(2); }
    void Sto03(TMessage&) { Choose(3); }
    void Sto04(TMessage&) { Choose(4); }
    void Sto05(TMessage&) { Choose(5); }
    void Sto06(TMessage&) { Choose(6); }
    void Sto07(TMessage&) { Choose(7); }
    void Sto08(TMessage&) { Choose(8); }
    void Sto09(TMessage&) { Choose(9); }
    void Sto10(TMessage&) { Choose(10); }
    void Sto11(TMessage&) { Choose(11); }
    void Sto12(TMessage&) { Choose(12); }
    void Sto13(TMessage&) { Choose(13); }
    void Sto14(TMessage&) { Choose(14); }
    void Sto15(TMessage&) { Choose(15); }
    void Sto16(TMessage&) { Choose(16); }
    void Sto17(TMessage&) { Choose(17); }
    void Sto18(TMessage&) { Choose(18); }
    void Sto19(TMessage&) { Choose(19); }

    int16_t Recalled[20];

  private:
    void Choose(int n);
};
