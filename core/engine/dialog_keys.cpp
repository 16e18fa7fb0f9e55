// The keys that open dialogs: the panel asks the user, and the key applies the answer here.

#include <cmath>
#include <cstring>

#include "core/engine/abacord.h"
#include "core/terms/messages.h"

void TAbacord::AboutKey() {
    panel.ShowAbout();
}

// Power of ten: the entry goes in first, then X is scaled by the power accepted and shown in
// scientific form.
void TAbacord::EexKey() {
    if (LastKey == OFF) {
        TakeEntry();
        PushEntry();
        LastKey = ON;
    }
    int16_t EEX = 0;
    if (panel.AskExponent(EEX)) {
        // The power is formed in double precision; the product keeps X's extended precision.
        stack.X = stack.X * static_cast<long double>(std::pow(10.0, static_cast<double>(EEX)));
        DisplayMode = SCIENTIFIC;
        stack.Y = stack.X;
        SetDisplay(static_cast<double>(stack.X));
    } else {
        ShowMessage(panel, MessageName::PowerNotSelected);
    }
}

// A number being typed stays as typed, to be continued; the new format shows from the next
// value formatted.
void TAbacord::PreferencesKey() {
    Preferences choice;
    if (panel.AskPreferences(choice)) ApplyPreferences(choice);
}

void TAbacord::ApplyPreferences(const Preferences& choice) {
    Mode = choice.mode;
    std::strcpy(ModeString, choice.modeString);
    std::strcpy(DispString, choice.dispString);
    DisplayMode = choice.displayMode;
    FIX = choice.digits;
    panel.ShowIndicator(Indicator::AngleMode, ModeString);
    panel.ShowIndicator(Indicator::DisplayFormat, DispString);
    if (LastKey == ON) SetDisplay(static_cast<double>(stack.X));
}

// The register goes into X and the stack is lifted over it, so the digits of an entry being
// typed are dropped.
void TAbacord::RecallKey() {
    int reg = 0;
    if (!panel.AskRegister(RegisterUse::Recall, reg)) return;
    stack.X = Reg[reg];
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
    int reg = 0;
    if (panel.AskRegister(RegisterUse::Store, reg)) Reg[reg] = static_cast<double>(stack.X);
}
