#pragma once
// The exponent dialog: on OK, X is multiplied by ten to the power typed, from -99 to 99.

#include <cstdint>

#include "shell/platform/classlib.h"

class TGetEEXDialog : public TDialog {
  public:
    TGetEEXDialog(TDialog* parent, const char* name);

    bool CanClose() override;

    int16_t EEX = 0;
    char eek[4] = "";  // the field's first three characters
};
