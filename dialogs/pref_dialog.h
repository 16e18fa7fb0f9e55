#pragma once
// The Preferences dialog: the angle mode, the display format and its number of digits. The
// choices reach the calculator only when OK is chosen with every field filled.

#include <cstdint>

#include "core/terms/panel.h"
#include "platform/classlib.h"

class TPrefDialog : public TDialog {
  public:
    // choice receives every field when OK closes the dialog.
    TPrefDialog(TDialog* parent, const char* name, Preferences& choice);

    bool CanClose() override;
    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override;

    void Deg(TMessage& msg);
    void Rad(TMessage& msg);
    void Hms(TMessage& msg);
    void Fix(TMessage& msg);
    void Sci(TMessage& msg);
    void Digs(TMessage& msg);  // on every change and every gain or loss of focus

    TMode TempMode = DEG;
    char TempModeString[9] = "";
    char TempDispString[9] = "";
    TDisplayMode TempDisplayMode = ISFIXED;
    char fix[2] = "";
    int16_t OKToClose;
    int16_t DisplayOK;
    int16_t digsfull;

  private:
    Preferences& choice_;
    void ChooseMode(TMode mode, const char* text);
    void ChooseDisplay(TDisplayMode mode, const char* text);
};
