// The keys that open the register, preferences and exponent dialogs.

#include "dialogs/eex_dialog.h"
#include "dialogs/pref_dialog.h"
#include "dialogs/rcl_dialog.h"
#include "dialogs/sto_dialog.h"
#include "engine/abacord.h"
#include "shell/platform/services.h"

// Power of ten: the entry goes in first, then X is scaled inside the dialog and shown in
// scientific form.
void TAbacord::EexKey() {
    if (LastKey == OFF) {
        TakeEntry();
        PushEntry();
        LastKey = ON;
    }
    if (GetModule()->ExecDialog(new TGetEEXDialog(this, "EEKAMOUSE")) == IDOK) {
        DisplayMode = SCIENTIFIC;
        stack.Y = stack.X;
        SetDisplay(static_cast<double>(stack.X));
    } else {
        MessageBox(HWindow, "Power not selected.", "EEX", MB_OK | MB_ICONASTERISK);
    }
}

// A number being typed stays as typed, to be continued; the new format shows from the next
// value formatted.
void TAbacord::PreferencesKey() {
    if (GetModule()->ExecDialog(new TPrefDialog(this, "PREF")) != IDOK) return;
    ShowIndicator(350, ModeString);
    ShowIndicator(398, DispString);
    if (LastKey == ON) SetDisplay(static_cast<double>(stack.X));
}

// The dialog puts the register into X; the stack is lifted over it afterwards, so the
// digits of an entry being typed are dropped.
void TAbacord::RecallKey() {
    if (GetModule()->ExecDialog(new TRclDialog(this, "RECALL")) != IDOK) return;
    stackUp();
    stack.Y = stack.X;
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
}

// The entry goes in as by ENTER before the dialog opens, whatever the dialog's outcome.
void TAbacord::StoreKey() {
    TakeEntry();
    PushEntry();
    SetDisplay(static_cast<double>(stack.X));
    stack.Y = stack.X;
    LastKey = ON;
    GetModule()->ExecDialog(new TSTODialog(this, "STORE"));
}
