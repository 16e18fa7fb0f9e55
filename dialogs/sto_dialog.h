#pragma once
// The Store dialog: X goes into the register the user picks, once OK is chosen.

#include <cstdint>

#include "dialogs/register_dialog.h"

class TSTODialog : public TRegisterDialog {
  public:
    TSTODialog(TDialog* parent, const char* name);

    bool CanClose() override;

    double TempReg[20];
    int16_t Stored[20];

  protected:
    void Choose(int n) override;
};
