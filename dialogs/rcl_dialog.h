#pragma once
// The Recall dialog: the register the user picks goes into X, once OK is chosen.

#include <cstdint>

#include "dialogs/register_dialog.h"

class TRclDialog : public TRegisterDialog {
  public:
    TRclDialog(TDialog* parent, const char* name);

    bool CanClose() override;

    int16_t Recalled[20];

  protected:
    void Choose(int n) override;
};
