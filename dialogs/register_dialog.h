#pragma once
// What the Store and Recall dialogs share: twenty radio buttons, one a register, whose
// handlers Sto00 to Sto19 choose that register. The button of register n has the id
// firstId + n. OK hands the register chosen back to the calculator, which stores or recalls.

#include <cstdint>

#include "platform/classlib.h"

class TRegisterDialog : public TDialog {
  public:
    // chosen receives the register when OK closes the dialog.
    TRegisterDialog(TDialog* parent, const char* name, int firstId, int& chosen);

    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override;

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

  protected:
    // Register n is now the one chosen.
    virtual void Choose(int n) = 0;
    // OK with these flags: the lowest register flagged is handed back and true returned; with
    // none flagged the user is asked to pick one, and false keeps the dialog open.
    bool HandBackChoice(const int16_t (&flags)[20]);

  private:
    int firstId_;
    int& chosen_;
};
