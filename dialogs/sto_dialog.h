#pragma once
// The Store dialog: the register the user picks for X, handed back once OK is chosen.

#include <cstdint>

#include "dialogs/register_dialog.h"

class TSTODialog : public TRegisterDialog {
  public:
    TSTODialog(TDialog* parent, const char* name, int& chosen);

    bool CanClose() override;

    int16_t Stored[20];

  protected:
    void Choose(int n) override;
};
