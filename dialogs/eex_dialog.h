#pragma once
// The exponent dialog: OK accepts a power of ten from -99 to 99 (0 has no effect), which the
// calculator then multiplies X by.

#include <cstdint>

#include "platform/classlib.h"

class TGetEEXDialog : public TDialog {
  public:
    // accepted receives the exponent when OK closes the dialog.
    TGetEEXDialog(TDialog* parent, const char* name, int16_t& accepted);

    bool CanClose() override;

    int16_t EEX = 0;
    char eek[4] = "";  // the field's first three characters

  private:
    int16_t& accepted_;
};
