#pragma once
// The Recall dialog: the register the user picks for X, handed back once OK is chosen.

#include <cstdint>

#include "dialogs/register_dialog.h"

class TRclDialog : public TRegisterDialog {
  public:
    TRclDialog(TDialog* parent, const char* name, int& chosen);

    bool CanClose() override;

    int16_t Recalled[20];

  protected:
    void Choose(int n) override;
};
